/*
 * Turns caller-ID traffic into IncomingCall values. LineAssembler cuts raw bytes into lines, and
 * one of three readers takes them. ModemCidParser gathers DATE, TIME, NMBR and NAME lines and
 * yields a call when a block completes; parseNcidLine reads one self-contained NCID line;
 * parseLocalLine reads a line digit followed by a number. All three build the call through
 * callFor, which trims fields and blanks withheld numbers. All three drop a call whose number
 * fails looksLikeNumber.
 */
#include "callerid.h"

#include <QRegularExpression>

namespace qavo {

bool isWithheldNumber(const QString& number)
{
    static const QStringList markers = {QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("PRIVATE"),
                                        QStringLiteral("ANONYMOUS"), QStringLiteral("OUT-OF-AREA"), QStringLiteral("UNAVAILABLE"),
                                        QStringLiteral("NO NUMBER"), QStringLiteral("WITHHELD")};
    const QString n = number.trimmed().toUpper();
    // Blank input counts as withheld. Upper-casing first makes the marker match case-insensitive,
    // so "private" matches too.
    return n.isEmpty() || markers.contains(n);
}

namespace {

// What a telephone number may hold; anything else on a line is noise.
bool looksLikeNumber(const QString& s)
{
    // Accepts 1 to 30 characters. The \z anchor sits at the very end, so a trailing newline is
    // rejected.
    static const QRegularExpression re(QStringLiteral("^[0-9+*#() -]{1,30}\\z"));
    return re.match(s).hasMatch();
}

IncomingCall callFor(const QString& number, const QString& name)
{
    IncomingCall c;
    c.withheld = isWithheldNumber(number);
    // A withheld call keeps an empty number, so the marker text never reaches presentText.
    if (!c.withheld)
        c.number = number.trimmed();
    c.name = name.trimmed();
    return c;
}

} // namespace

QStringList LineAssembler::feed(const QByteArray& bytes)
{
    QStringList lines;
    for (const char ch : bytes) {
        // A CR followed by LF ends only one line, even when the LF comes in the next feed call.
        if (m_skipLf) {
            m_skipLf = false;
            if (ch == '\n')
                continue;
        }
        if (ch == '\r' || ch == '\n') {
            // Every line end emits the buffer, so a blank line comes out as an empty string.
            m_skipLf = ch == '\r';
            lines << QString::fromUtf8(m_buffer);
            m_buffer.clear();
            continue;
        }
        // Once maxLine bytes pile up with no line end, the partial line is dropped and collection
        // restarts with this byte.
        if (m_buffer.size() >= m_maxLine)
            m_buffer.clear();
        m_buffer.append(ch);
    }
    return lines;
}

std::optional<IncomingCall> ModemCidParser::feedLine(const QString& raw, int year)
{
    m_year = year;
    const QString line = raw.trimmed();
    const int eq = line.indexOf(QLatin1Char('='));
    const QString key = eq < 0 ? line.toUpper() : line.left(eq).trimmed().toUpper();
    const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();

    // A blank line or a RING closes a block only if a number has arrived. A name alone stays
    // pending.
    if (key.isEmpty() || key == QLatin1String("RING"))
        return m_haveNumber ? finish() : std::nullopt;
    if (eq < 0)
        return std::nullopt; // "OK", "ERROR", echoes
    if (key == QLatin1String("DATE")) {
        // A new DATE starts a new block. The old block is emitted first if it had a number;
        // otherwise it is discarded.
        std::optional<IncomingCall> previous = m_haveNumber ? finish() : std::nullopt;
        reset();
        m_date = value;
        return previous;
    }
    if (key == QLatin1String("TIME")) {
        m_time = value;
    } else if (key == QLatin1String("NMBR")) {
        m_number = value;
        m_haveNumber = true;
        if (m_haveName)
            return finish();
    } else if (key == QLatin1String("NAME")) {
        m_name = value;
        m_haveName = true;
        if (m_haveNumber)
            return finish();
    }
    return std::nullopt;
}

std::optional<IncomingCall> ModemCidParser::finish()
{
    IncomingCall c = callFor(m_number, m_name);
    // A number outside the allowed characters discards the whole block, name and stamp included.
    if (!c.withheld && !looksLikeNumber(c.number)) {
        reset();
        return std::nullopt;
    }
    // The first two DATE digits give the month and the next two the day, with m_year as the year;
    // TIME is read as hours then minutes. A wrong length or an impossible value leaves time
    // invalid, but the call is still returned.
    const QDate day(m_year, m_date.left(2).toInt(), m_date.mid(2, 2).toInt());
    const QTime at(m_time.left(2).toInt(), m_time.mid(2, 2).toInt());
    if (m_date.size() == 4 && m_time.size() == 4 && day.isValid() && at.isValid())
        c.time = QDateTime(day, at);
    reset();
    return c;
}

void ModemCidParser::reset()
{
    m_date.clear();
    m_time.clear();
    m_number.clear();
    m_name.clear();
    m_haveNumber = m_haveName = false;
}

std::optional<IncomingCall> parseNcidLine(const QString& raw)
{
    const QString line = raw.trimmed();
    if (!line.startsWith(QLatin1String("CID:")))
        return std::nullopt;
    const QString body = line.mid(4).trimmed();
    if (!body.startsWith(QLatin1Char('*')))
        return std::nullopt;
    // "*KEY*value*KEY*value*…*": the fields after the first star come in pairs.
    const QStringList parts = body.mid(1).split(QLatin1Char('*'));
    QHash<QString, QString> fields;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        fields.insert(parts[i].trimmed().toUpper(), parts[i + 1]);
    if (!fields.contains(QStringLiteral("NMBR")))
        return std::nullopt;
    IncomingCall c = callFor(fields.value(QStringLiteral("NMBR")), fields.value(QStringLiteral("NAME")));
    if (!c.withheld && !looksLikeNumber(c.number))
        return std::nullopt;
    // "NO NAME" and "-" stand for no name, so they are cleared.
    if (c.name == QLatin1String("NO NAME") || c.name == QLatin1String("-"))
        c.name.clear();
    c.lineLabel = fields.value(QStringLiteral("LINE")).trimmed();
    const QDate day = QDate::fromString(fields.value(QStringLiteral("DATE")), QStringLiteral("MMddyyyy"));
    const QTime at = QTime::fromString(fields.value(QStringLiteral("TIME")), QStringLiteral("HHmm"));
    if (day.isValid() && at.isValid())
        c.time = QDateTime(day, at);
    return c;
}

std::optional<IncomingCall> parseLocalLine(const QString& raw)
{
    const QString line = raw.trimmed();
    // The first character chooses the line, and only 1 or 2 is accepted.
    if (line.isEmpty() || (line[0] != QLatin1Char('1') && line[0] != QLatin1Char('2')))
        return std::nullopt;
    const QString rest = line.mid(1).trimmed();
    // A bare digit leaves an empty rest, which isWithheldNumber counts as withheld.
    IncomingCall c = callFor(rest, QString());
    if (!c.withheld && !looksLikeNumber(c.number))
        return std::nullopt;
    c.line = line[0].digitValue();
    return c;
}

} // namespace qavo
