// Database locations as typed after --database or put in QAVO_DATABASE.
#include "core/dblocation.h"

#include <cstdint>
#include <cstdlib>

using namespace qavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    DbLocation loc;
    QString error;
    if (!DbLocation::parse(text, &loc, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    (void)DbLocation::redacted(text);
    (void)loc.connectOptions();
    (void)loc.clientEnvironment();
    // Messages never show the password: they read the same whatever it is.
    DbLocation other = loc;
    other.password = loc.password + QStringLiteral("x");
    if (other.describe() != loc.describe())
        std::abort();
    // The location handed on to another program must come back as the same location.
    DbLocation again;
    if (!DbLocation::parse(loc.toUrl(), &again, &error))
        std::abort();
    if (again.dialect != loc.dialect || again.path != loc.path || again.host != loc.host || again.user != loc.user
        || again.password != loc.password || again.databaseName != loc.databaseName || again.port != loc.port
        || again.options != loc.options)
        std::abort();
    return 0;
}
