/*
 * Scans the UTF-8 bytes of an XML part in one forward pass over a growing buffer. addData()
 * appends bytes and drops what earlier tokens consumed; next() reads one token per call and
 * returns NeedData when the buffer ends inside a token; after finish(), an unfinished token
 * becomes an error. name(), text() and attribute() refer to positions in m_buf or in the m_decoded
 * and m_attributeValue copies, so they hold only until the next addData() or next() call. Element
 * nesting, the prefixes in scope and the first error carry over between calls, and once an error
 * is recorded every later next() returns Invalid.
 */
#include "workbookxml.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace qavo {

namespace {

// Only these four bytes count as blanks between markup; any other control or Unicode space is
// content.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Any byte from 0x80 up counts as a name byte, so a UTF-8 name passes without being decoded; the
// ASCII ones are letters, digits, '_', ':', '-' and '.'.
bool isNameChar(char c)
{
    const auto u = uchar(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' || c == ':' || c == '-' || c == '.';
}

// A name may not begin with a digit, '-' or '.': "1a" and ".x" fail, while "_a" and "x:a" pass.
bool isNameStart(char c)
{
    return isNameChar(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.';
}

// An empty view counts as blank, so nothing at all between two tags is accepted.
bool allSpace(QByteArrayView v)
{
    for (char c : v)
        if (!isSpace(c))
            return false;
    return true;
}

// Picks the UTF-8 length by range. For example, U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9. Callers have already bounded c to 0x10FFFF.
void appendUtf8(QByteArray* out, char32_t c)
{
    if (c < 0x80) {
        out->append(char(c));
    } else if (c < 0x800) {
        out->append(char(0xC0 | (c >> 6)));
        out->append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->append(char(0xE0 | (c >> 12)));
        out->append(char(0x80 | ((c >> 6) & 0x3F)));
        out->append(char(0x80 | (c & 0x3F)));
    } else {
        out->append(char(0xF0 | (c >> 18)));
        out->append(char(0x80 | ((c >> 12) & 0x3F)));
        out->append(char(0x80 | ((c >> 6) & 0x3F)));
        out->append(char(0x80 | (c & 0x3F)));
    }
}

// The characters XML allows, in a character reference too.
bool isXmlChar(char32_t c)
{
    // Surrogates 0xD800–0xDFFF, 0xFFFE, 0xFFFF and every control below 0x20 except tab, line feed
    // and carriage return are left out, so "&#0;" or "&#xD800;" is refused.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// longestToken bounds one text or tag, and also the unconsumed tail kept while more data is
// awaited.
XmlScanner::XmlScanner(qsizetype longestToken) : m_longest(longestToken) {}

void XmlScanner::addData(QByteArrayView bytes)
{
    // What is consumed goes; the start of an unfinished token stays.
    if (m_pos > 0) {
        // Dropping the consumed prefix shifts every offset in m_buf. m_removed keeps the absolute
        // position that the XML declaration check needs. The views and attribute offsets of the
        // previous token point into the old positions and must not be used after this call.
        m_removed += m_pos;
        m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    m_buf.append(bytes);
}

// Only sets the flag; the next call to next() reports the end, or a premature end.
void XmlScanner::finish() { m_finished = true; }

XmlScanner::Token XmlScanner::fail(const char* why)
{
    // Keeps the first message only, so a later failure cannot replace the cause. The text is
    // translated in the QXmlStream context.
    if (m_error.isEmpty())
        m_error = QCoreApplication::translate("QXmlStream", why);
    return Invalid;
}

// Called whenever a token runs past the end of the buffer. After finish() this is an error. Before
// it, a tail already longer than m_longest is refused now rather than grown further: with a limit
// of 1,000,000, a text of 1,200,000 bytes with no '<' yet ends as tooLong instead of NeedData.
XmlScanner::Token XmlScanner::needMore()
{
    if (m_finished)
        return fail("Premature end of document.");
    if (m_buf.size() - m_pos > m_longest)
        return tooLong();
    return NeedData;
}

// Sets its own flag and no message, so isTooLong() tells this refusal apart from a malformed part,
// while hasError() covers both.
XmlScanner::Token XmlScanner::tooLong()
{
    m_tooLong = true;
    return Invalid;
}

// Searches from an absolute offset in m_buf. It returns -1 when nothing is found, which callers
// take as a need for more data.
qsizetype XmlScanner::find(QByteArrayView what, qsizetype from) const
{
    return QByteArrayView(m_buf).indexOf(what, from);
}

void XmlScanner::closeElement()
{
    // Declarations are stored with the depth their element reached once opened, so entries equal
    // to m_depth belong to the element now closing and are dropped before the depth falls.
    while (!m_prefixes.empty() && m_prefixes.back().second == m_depth)
        m_prefixes.pop_back();
    --m_depth;
}

// An unprefixed name needs no declaration. "xml" is always declared, and "xmlns" only as an
// attribute prefix. Otherwise every prefix still in scope is searched from the innermost out: with
// xmlns:r on the root, r:id passes at any depth, while x:id fails.
bool XmlScanner::declared(QByteArrayView qualified, bool attribute) const
{
    const qsizetype colon = qualified.indexOf(':');
    if (colon < 0)
        return true;
    const QByteArrayView prefix = qualified.first(colon);
    if (prefix == "xml" || (attribute && prefix == "xmlns"))
        return true;
    for (auto p = m_prefixes.rbegin(); p != m_prefixes.rend(); ++p)
        if (QByteArrayView(p->first.data(), qsizetype(p->first.size())) == prefix)
            return true;
    return false;
}

QByteArrayView XmlScanner::localName(QByteArrayView qualified)
{
    // Keeps what follows the last colon, so "x:c" gives "c"; a name without a colon is returned as
    // it is.
    const qsizetype colon = qualified.lastIndexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

// Returns one token per call. A self-closing tag gives its StartElement first and its EndElement
// on the following call, through m_pendingEnd. Markup that yields no token (the declaration,
// comments, processing instructions, DOCTYPE, blanks outside the root) is passed over by looping.
XmlScanner::Token XmlScanner::next()
{
    // Errors stick: nothing more is parsed after the first Invalid.
    if (hasError())
        return Invalid;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        closeElement();
        return EndElement;
    }
    if (!m_begun) {
        // A byte order mark may open the part.
        if (m_buf.size() < 3 && !m_finished)
            return NeedData;
        m_begun = true;
        if (m_buf.startsWith("\xEF\xBB\xBF"))
            m_pos = m_start = 3;
    }
    for (;;) {
        const qsizetype size = m_buf.size();
        if (m_pos >= size) {
            if (!m_finished)
                return NeedData;
            // At the end of the data, depth 0 is accepted only after a root was seen: an empty
            // part, or an element left open, is a premature end.
            if (m_depth > 0 || !m_rootSeen)
                return fail("Premature end of document.");
            return EndDocument;
        }
        const char* data = m_buf.constData();
        if (data[m_pos] != '<') {
            const void* lt = std::memchr(data + m_pos, '<', size_t(size - m_pos));
            // Text runs to the next '<'. Without one, it may continue in the next chunk, unless
            // the data has ended and the root is closed: the rest is then trailing text, checked
            // below.
            if (!lt && (!m_finished || m_depth > 0))
                return needMore();
            const qsizetype end = lt ? static_cast<const char*>(lt) - data : size;
            // Outside the root only blanks may appear. Text before the root means no start tag;
            // text after it means extra content.
            if (m_depth == 0) {
                if (!allSpace(QByteArrayView(data + m_pos, end - m_pos)))
                    return fail(m_rootSeen ? "Extra content at end of document." : "Start tag expected.");
                m_pos = end;
                continue;
            }
            return characters(m_pos, end, false);
        }
        // The byte after '<' decides the kind of markup, so it must already be in the buffer.
        if (size - m_pos < 2)
            return needMore();
        const char kind = data[m_pos + 1];
        if (kind == '?') {
            // A processing instruction runs to the first "?>". Its target must be a name followed
            // by a blank or by the end. Only the exact target "xml" is the declaration;
            // "xml-stylesheet" passes as an ordinary instruction.
            const qsizetype close = find("?>", m_pos + 2);
            if (close < 0)
                return needMore();
            const QByteArrayView target = QByteArrayView(data + m_pos + 2, close - m_pos - 2);
            // A name, then blanks before anything else.
            const qsizetype nameEnd = std::find_if_not(target.begin(), target.end(), isNameChar) - target.begin();
            if (nameEnd == 0 || !isNameStart(target[0]) || (nameEnd < target.size() && !isSpace(target[nameEnd])))
                return fail("Invalid processing instruction name.");
            if (target.first(nameEnd) == "xml") {
                // m_removed + m_pos is the absolute offset of this '<'. It must equal m_start: 0,
                // or 3 after a byte order mark.
                if (m_removed + m_pos != m_start)
                    return fail("XML declaration not at start of document.");
                // sliced(3) keeps the blank that opens the pseudo-attributes, which declaration()
                // requires.
                if (!declaration(target.sliced(3)))
                    return Invalid;
            }
            m_pos = close + 2;
            continue;
        }
        if (kind == '!') {
            // Nine bytes is the length of "<![CDATA[", the longest opener told apart here. With
            // fewer bytes, only the end of the data lets the checks go ahead.
            if (size - m_pos < 9 && !m_finished)
                return needMore();
            const QByteArrayView rest(data + m_pos, size - m_pos);
            if (rest.startsWith("<!--")) {
                const qsizetype close = find("-->", m_pos + 4);
                if (close < 0)
                    return needMore();
                const QByteArrayView comment(data + m_pos + 4, close - m_pos - 4);
                // A comment body may not contain "--" or end in '-', which would make "--->".
                if (comment.contains("--") || comment.endsWith('-'))
                    return fail("Invalid comment.");
                m_pos = close + 3;
                continue;
            }
            if (rest.startsWith("<![CDATA[")) {
                const qsizetype close = find("]]>", m_pos + 9);
                if (close < 0)
                    return needMore();
                if (m_depth == 0)
                    return fail("Start tag expected.");
                // In CDATA, raw keeps '&' literal and makes characters() step over the closing
                // "]]>"; line ends are still normalised.
                return characters(m_pos + 9, close, true);
            }
            // A DOCTYPE is skipped only before the root element; after it, the declaration falls
            // through to the refusal below.
            if (rest.startsWith("<!DOCTYPE") && !m_rootSeen) {
                // Only its end matters: the parts of a workbook declare no entities.
                const qsizetype gt = find(">", m_pos);
                const qsizetype bracket = find("[", m_pos);
                // When a '[' comes before the first '>', the declaration ends at "]>"; otherwise
                // it ends at that '>'. For example, <!DOCTYPE a [<!ENTITY x "y">]> is skipped past
                // its "]>" rather than stopping at the '>' inside.
                const qsizetype close = bracket >= 0 && (gt < 0 || bracket < gt) ? find("]>", bracket) : gt;
                if (close < 0)
                    return needMore();
                m_pos = close + (close == gt ? 1 : 2);
                continue;
            }
            return fail("Unexpected element <");
        }
        // A tag ends at the first '>' outside quotes.
        qsizetype end = m_pos + 1;
        char quote = 0;
        for (; end < size; ++end) {
            const char c = data[end];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        // An unterminated tag waits for more data; needMore() refuses it once the tail passes
        // m_longest.
        if (end >= size)
            return needMore();
        // A complete tag also counts against the limit, measured from '<' to '>'.
        if (end - m_pos > m_longest)
            return tooLong();
        // A '<' followed by anything other than '/', '?' or '!' is taken as a start tag, and
        // startTag() checks its name.
        return kind == '/' ? endTag(end) : startTag(end);
    }
}

// Parses the span from m_pos to the '>' at end: a name, then attributes recorded as offsets into
// m_buf, then an optional '/' just before '>'.
XmlScanner::Token XmlScanner::startTag(qsizetype end)
{
    const char* data = m_buf.constData();
    // A second element at the top level is refused as extra content.
    if (m_depth == 0 && m_rootSeen)
        return fail("Extra content at end of document.");
    qsizetype i = m_pos + 1;
    const qsizetype nameStart = i;
    while (i < end && isNameChar(data[i]))
        ++i;
    if (i == nameStart || !isNameStart(data[nameStart]))
        return fail("Unexpected element <");
    const QByteArrayView qualified(data + nameStart, i - nameStart);
    m_attributes.clear();
    bool selfClosing = false;
    for (;;) {
        const qsizetype before = i;
        while (i < end && isSpace(data[i]))
            ++i;
        if (i == end)
            break;
        // A '/' counts only directly before '>'; anywhere else it fails the attribute-name checks
        // below.
        if (data[i] == '/' && i + 1 == end) {
            selfClosing = true;
            break;
        }
        // Each attribute must follow a blank, so <c a="1"b="2"> is refused.
        if (i == before)
            return fail("Unexpected element <");
        Attribute a{};
        a.name = i;
        while (i < end && isNameChar(data[i]))
            ++i;
        a.nameSize = i - a.name;
        while (i < end && isSpace(data[i]))
            ++i;
        if (a.nameSize == 0 || !isNameStart(data[a.name]) || i >= end || data[i] != '=')
            return fail("Unexpected element <");
        ++i;
        while (i < end && isSpace(data[i]))
            ++i;
        if (i >= end || (data[i] != '"' && data[i] != '\''))
            return fail("Unexpected element <");
        const char quote = data[i++];
        a.value = i;
        bool entity = false;
        // A bare '<' is refused inside a value, while '>' is accepted, because the tag scan in
        // next() skipped quoted text.
        while (i < end && data[i] != quote) {
            if (data[i] == '<')
                return fail("Unexpected element <");
            entity = entity || data[i] == '&';
            ++i;
        }
        if (i >= end)
            return fail("Unexpected element <");
        a.valueSize = i - a.value;
        // Every attribute's references must resolve, whether it is asked for or not.
        if (entity && !decode(a.value, i, false, &m_attributeValue))
            return Invalid;
        ++i;
        const QByteArrayView name(data + a.name, a.nameSize);
        // Duplicates are compared by the qualified name as written, prefix included.
        for (const Attribute& b : m_attributes)
            if (QByteArrayView(data + b.name, b.nameSize) == name)
                return fail("Attribute redefined.");
        m_attributes.push_back(a);
    }
    // m_open only grows, so each depth's string is reused by later elements at that depth.
    if (m_open.size() <= m_depth)
        m_open.resize(m_depth + 1);
    m_open[m_depth++].assign(qualified.data(), size_t(qualified.size()));
    // Prefixes must be declared, on this element or one around it.
    for (const Attribute& a : m_attributes) {
        const QByteArrayView name(data + a.name, a.nameSize);
        if (name.startsWith("xmlns:"))
            m_prefixes.emplace_back(std::string(name.data() + 6, size_t(name.size() - 6)), m_depth);
    }
    if (!declared(qualified, false))
        return fail("Namespace prefix not declared");
    for (const Attribute& a : m_attributes)
        if (!declared(QByteArrayView(data + a.name, a.nameSize), true))
            return fail("Namespace prefix not declared");
    m_rootSeen = true;
    m_name = localName(qualified);
    // A self-closing element reports its end on the next call, and the depth stays raised until
    // then.
    m_pendingEnd = selfClosing;
    m_pos = end + 1;
    return StartElement;
}

XmlScanner::Token XmlScanner::endTag(qsizetype end)
{
    const char* data = m_buf.constData();
    // Skips "</"; the name must be followed only by blanks up to '>'.
    qsizetype i = m_pos + 2;
    const qsizetype nameStart = i;
    while (i < end && isNameChar(data[i]))
        ++i;
    const QByteArrayView qualified(data + nameStart, i - nameStart);
    if (!allSpace(QByteArrayView(data + i, end - i)))
        return fail("Unexpected element <");
    // The name must match the innermost open element exactly, prefix included. An empty name, or a
    // close tag with nothing open, fails here as a mismatch.
    if (m_depth == 0 || QByteArrayView(m_open[m_depth - 1].data(), qsizetype(m_open[m_depth - 1].size())) != qualified)
        return fail("Opening and ending tag mismatch.");
    closeElement();
    m_name = localName(qualified);
    m_pos = end + 1;
    return EndElement;
}

// begin and end bound the text without CDATA delimiters. raw marks CDATA, where '&' is literal and
// end + 3 steps over "]]>".
XmlScanner::Token XmlScanner::characters(qsizetype begin, qsizetype end, bool raw)
{
    if (end - begin > m_longest)
        return tooLong();
    const char* data = m_buf.constData();
    const QByteArrayView span(data + begin, end - begin);
    // Cell texts must be what they claim to be, not replaced characters.
    if (!span.isValidUtf8())
        return fail("Encountered incorrectly encoded content.");
    // Only a carriage return or a reference needs a copy; any other text is returned as a view
    // into m_buf, with nothing allocated.
    if (span.contains('\r') || (!raw && span.contains('&'))) {
        if (!decode(begin, end, raw, &m_decoded))
            return Invalid;
        m_text = m_decoded;
    } else {
        m_text = span;
    }
    m_pos = raw ? end + 3 : end;
    return Characters;
}

// Resolves entities and character references, and reads a line end as one '\n'.
bool XmlScanner::decode(qsizetype begin, qsizetype end, bool raw, QByteArray* out)
{
    // Rebuilds out from scratch; a failure records its message through fail() and leaves out
    // partly filled.
    out->clear();
    const char* data = m_buf.constData();
    for (qsizetype i = begin; i < end; ++i) {
        const char c = data[i];
        // Both "\r\n" and a lone "\r" become one '\n', in texts and attribute values alike.
        if (c == '\r') {
            out->append('\n');
            if (i + 1 < end && data[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c != '&' || raw) {
            out->append(c);
            continue;
        }
        // semi is counted from i. For "&amp;x" it is 4, ref is the three bytes between '&' and
        // ';', and i += semi leaves i on the ';', so the loop's ++i resumes after it.
        const qsizetype semi = QByteArrayView(data + i, end - i).indexOf(';');
        if (semi < 0) {
            fail("Invalid entity value.");
            return false;
        }
        const QByteArrayView ref(data + i + 1, semi - 1);
        i += semi;
        if (ref == "lt")
            out->append('<');
        else if (ref == "gt")
            out->append('>');
        else if (ref == "amp")
            out->append('&');
        else if (ref == "quot")
            out->append('"');
        else if (ref == "apos")
            out->append('\'');
        else if (ref.startsWith('#')) {
            // Only a lowercase 'x' marks hex. An empty number, a sign or a leading blank is
            // refused before conversion, and the conversion must take the whole rest. For example,
            // "&#x41;" gives 65, which is 'A', while "&#x;" and "&#-1;" fail.
            const bool hex = ref.size() > 1 && ref[1] == 'x';
            const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
            bool ok = !digits.isEmpty() && digits[0] != '+' && digits[0] != '-' && !isSpace(digits[0]);
            const qulonglong n = ok ? digits.toULongLong(&ok, hex ? 16 : 10) : 0;
            // n is bounded before it is narrowed to char32_t, so a huge value cannot wrap into an
            // allowed character.
            if (!ok || n > 0x10FFFF || !isXmlChar(char32_t(n))) {
                fail("Invalid character reference.");
                return false;
            }
            appendUtf8(out, char32_t(n));
        } else {
            fail("Invalid entity value.");
            return false;
        }
    }
    return true;
}

// The XML declaration's pseudo-attributes: a version 1.x, and UTF-8 as the only encoding
// this scanner reads (what every workbook writer uses).
bool XmlScanner::declaration(QByteArrayView rest)
{
    // Checks the pseudo-attributes in order: version, required and first, then optionally
    // encoding, then standalone, each at most once and each after a blank. ' version="1.0"
    // standalone="yes"' passes; ' encoding="UTF-8"' alone fails, and so does standalone before
    // encoding.
    static const QByteArrayView names[] = {"version", "encoding", "standalone"};
    const auto refuse = [this](const char* why) {
        fail(why);
        return false;
    };
    const auto skipSpace = [&rest](qsizetype i) {
        while (i < rest.size() && isSpace(rest[i]))
            ++i;
        return i;
    };
    const char* const invalid = "Invalid attribute in XML declaration.";
    qsizetype i = 0;
    int next = 0; // the pseudo-attributes come in this order, the version first
    for (;;) {
        const qsizetype before = i;
        i = skipSpace(i);
        // Reaching the end is accepted only once the version has been read, so an empty
        // declaration is refused.
        if (i == rest.size())
            return next > 0 || refuse(invalid);
        // A pseudo-attribute must follow a blank: version="1.0"encoding=... is refused.
        if (i == before)
            return refuse(invalid);
        int which = next;
        // Names are matched as prefixes of the rest and must be followed by blanks and '='.
        // Searching only from next makes a repeated or out-of-order name fail.
        while (which < 3 && !rest.sliced(i).startsWith(names[which]))
            ++which;
        if (which == 3 || (next == 0 && which != 0))
            return refuse(invalid);
        i = skipSpace(i + names[which].size());
        if (i >= rest.size() || rest[i] != '=')
            return refuse(invalid);
        i = skipSpace(i + 1);
        if (i >= rest.size() || (rest[i] != '"' && rest[i] != '\''))
            return refuse(invalid);
        // The value ends at the next matching quote; i then moves past the value and both quotes.
        const qsizetype close = rest.sliced(i + 1).indexOf(rest[i]);
        if (close < 0)
            return refuse(invalid);
        const QByteArrayView value = rest.sliced(i + 1, close);
        i += close + 2;
        // Encoding names compare without case, so "utf-8" and "Utf8" are both accepted.
        if (which == 1 && value.compare("UTF-8", Qt::CaseInsensitive) != 0 && value.compare("UTF8", Qt::CaseInsensitive) != 0)
            return refuse("Encoding is unsupported");
        const auto digits = [](QByteArrayView v) { return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }); };
        // The version must be "1." followed by one or more digits, such as "1.0" or "1.10", so
        // "1." alone fails; standalone must be "yes" or "no".
        if ((which == 0 && (!value.startsWith("1.") || !digits(value.sliced(2)))) || (which == 2 && value != "yes" && value != "no"))
            return refuse(invalid);
        next = which + 1;
    }
}

// Looks up the current start tag's attributes by exact qualified name, with no namespace
// resolution. A value without '&' comes back as a view into m_buf. One with references is decoded
// into m_attributeValue, which the next such call overwrites.
QByteArrayView XmlScanner::attribute(QByteArrayView qualifiedName)
{
    const char* data = m_buf.constData();
    for (const Attribute& a : m_attributes) {
        if (QByteArrayView(data + a.name, a.nameSize) != qualifiedName)
            continue;
        const QByteArrayView value(data + a.value, a.valueSize);
        if (!value.contains('&'))
            return value;
        // Rare in a workbook; an entity that does not resolve makes the next token Invalid.
        if (!decode(a.value, a.value + a.valueSize, false, &m_attributeValue))
            return {};
        return m_attributeValue;
    }
    return {};
}

} // namespace qavo
