#pragma once
// What caller-ID devices send, read into calls. Pure functions and small line assemblers: no
// device, no socket, so recorded traffic can be replayed in tests.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qavo {

struct IncomingCall {
    int line = 0;        // 1 or 2; 0 until the source says which line it serves
    QString number;      // empty when withheld
    bool withheld = false;
    QString name;        // as the exchange sent it, may be empty
    QDateTime time;      // as the device stamped it; invalid when it sent none
    QString lineLabel;   // NCID's LINE field, for mapping to a line

    // The telephone desk's text: the line digit, then the number.
    QString presentText() const { return QString::number(line) + number; }
};

// "P", "O", "PRIVATE", "ANONYMOUS" … : the caller kept the number back.
bool isWithheldNumber(const QString& number);

// Cuts a byte stream into lines at LF, CR or CRLF, keeping a partial line until the rest comes.
// A run of bytes without any line end is dropped once it passes maxLine, so garbage on a port
// cannot grow the buffer.
class LineAssembler {
public:
    explicit LineAssembler(int maxLine = 4096) : m_maxLine(maxLine) {}
    // Complete lines of what has arrived so far, without their line ends; empty lines included.
    QStringList feed(const QByteArray& bytes);
    QByteArray pending() const { return m_buffer; }

private:
    QByteArray m_buffer;
    int m_maxLine;
    bool m_skipLf = false;
};

// A caller-ID modem after "AT+VCID=1": DATE = MMDD, TIME = HHMM, NMBR = …, NAME = … between
// rings, in either order of NMBR and NAME. A block ends with both, or with a ring, a blank
// line or the next DATE after the number.
class ModemCidParser {
public:
    // The call a line completes, if any. year fills in the year the modem does not send.
    std::optional<IncomingCall> feedLine(const QString& line, int year = QDate::currentDate().year());

private:
    std::optional<IncomingCall> finish();
    void reset();
    QString m_date, m_time, m_number, m_name;
    bool m_haveNumber = false, m_haveName = false;
    int m_year = 0;
};

// One NCID line "CID: *DATE*mmddyyyy*TIME*hhmm*LINE*…*NMBR*…*MESG*…*NAME*…*"; nothing for any
// other line (the call log "CIDLOG:", greetings, garbage). The call's line stays 0.
std::optional<IncomingCall> parseNcidLine(const QString& line);

// One line of the local socket: "1<number>" or "2<number>"; a bare line digit or a withheld
// marker after it is a withheld call; anything else is nothing.
std::optional<IncomingCall> parseLocalLine(const QString& line);

} // namespace qavo
