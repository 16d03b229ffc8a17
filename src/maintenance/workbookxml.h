#pragma once
// A streaming scanner of the XML in a workbook's sheet and shared-string parts, straight on its
// UTF-8 bytes: a customer sheet holds millions of cells, and a general XML reader spends most of
// the import making a string of every name, attribute and value. It knows what those parts
// contain (elements, attributes, entities, comments, processing instructions, CDATA) and
// refuses what is not well formed, as the general reader would.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace qavo {

class XmlScanner {
public:
    enum Token { NeedData, StartElement, EndElement, Characters, EndDocument, Invalid };

    // A token (a text, a tag) longer than longestToken bytes is refused before it fills the memory.
    explicit XmlScanner(qsizetype longestToken);

    void addData(QByteArrayView bytes);
    // No more data comes: what is still open is a premature end.
    void finish();
    Token next();

    // The element's name without its prefix (StartElement, EndElement).
    QByteArrayView name() const { return m_name; }
    // An attribute of the StartElement by its full name, entities resolved; empty when absent.
    QByteArrayView attribute(QByteArrayView qualifiedName);
    // The Characters' text, entities resolved and line ends as XML reads them.
    QByteArrayView text() const { return m_text; }

    bool hasError() const { return !m_error.isEmpty() || m_tooLong; }
    // True when the error is a token past longestToken.
    bool isTooLong() const { return m_tooLong; }
    QString errorString() const { return m_error; }

private:
    struct Attribute {
        qsizetype name, nameSize, value, valueSize;
    };
    Token fail(const char* why);
    Token needMore();
    Token tooLong();
    bool declaration(QByteArrayView rest);
    Token startTag(qsizetype end);
    Token endTag(qsizetype end);
    Token characters(qsizetype begin, qsizetype end, bool raw);
    bool decode(qsizetype begin, qsizetype end, bool raw, QByteArray* out);
    qsizetype find(QByteArrayView what, qsizetype from) const;
    static QByteArrayView localName(QByteArrayView qualified);
    void closeElement();
    bool declared(QByteArrayView qualified, bool attribute) const;

    QByteArray m_buf;
    qsizetype m_pos = 0;
    qint64 m_removed = 0; // bytes of the part consumed and dropped from m_buf
    qsizetype m_start = 0; // where the document starts, after a byte order mark
    qsizetype m_longest;
    bool m_begun = false, m_finished = false, m_pendingEnd = false, m_rootSeen = false, m_tooLong = false;
    std::vector<std::string> m_open; // qualified names of the open elements
    size_t m_depth = 0;
    std::vector<std::pair<std::string, size_t>> m_prefixes; // declared prefixes and the depth declaring them
    std::vector<Attribute> m_attributes;
    QByteArrayView m_name, m_text;
    QByteArray m_decoded, m_attributeValue;
    QString m_error;
};

} // namespace qavo
