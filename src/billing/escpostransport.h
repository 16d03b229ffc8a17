#pragma once
// Bytes to an ESC/POS printer: "host[:port]" (9100 unless given, "tcp://" allowed) or a device
// file such as /dev/usb/lp0. The receipt printer and the kitchen printers share it.
#include <QByteArray>
#include <QString>

namespace qavo {

struct EscPosTimeouts {
    int connectMs = 5000;
    int writeMs = 60000; // for the whole of the bytes, so a stalled printer never holds on for ever
};

// True once the printer has taken every byte; else false with the reason in *error.
// noPrinterText is the caller's message for an empty target.
bool sendEscPosBytes(const QByteArray& bytes, const QString& target, const EscPosTimeouts& timeouts, const QString& noPrinterText,
                     QString* error);

} // namespace qavo
