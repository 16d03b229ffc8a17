#pragma once
// Registers every administration window with the main window's window registry.
namespace qavo {
void registerAdminWindows();
}
