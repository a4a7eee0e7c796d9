#include "app/utils/preference_file.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <optional>

namespace
{
using PreferenceFile::Entries;

bool isIniHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int iniHexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return c - u'A' + 10;
}

// Characters written as a backslash and a letter; a quote and a backslash are written after a backslash
// as they are.
struct IniLetterEscape {
    char16_t character;
    char letter;
};
constexpr IniLetterEscape iniLetterEscapes[] = { { u'\a', 'a' },
    { u'\b', 'b' },
    { u'\f', 'f' },
    { u'\n', 'n' },
    { u'\r', 'r' },
    { u'\t', 't' },
    { u'\v', 'v' },
    { u'"', '"' },
    { u'\\', '\\' } };

// The letter of the character's escape, or 0.
char iniEscapeLetter(char16_t c)
{
    for (const IniLetterEscape &escape : iniLetterEscapes)
        if (escape.character == c)
            return escape.letter;
    return 0;
}

void appendIniHex(QByteArray &out, uint value, int width, bool upper)
{
    QByteArray digits = QByteArray::number(value, 16).rightJustified(width, '0');
    out += upper ? digits.toUpper() : digits;
}

// --- Writing ---------------------------------------------------------------------------------------

// A key or section name: letters, digits, "-", "_" and "." as they are, "/" as "\", anything else as
// "%XX" (up to U+00FF) or "%UXXXX".
void appendIniKey(QByteArray &out, QStringView key)
{
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/')
            out += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_' || c == u'.')
            out += char(c);
        else if (c <= 0xFF)
            appendIniHex(out += '%', c, 2, true);
        else
            appendIniHex(out += "%U", c, 4, true);
    }
}

// "[General]" holds the keys outside any section, so a section of that name is written "%General".
void appendSectionHeader(QByteArray &out, const QString &section)
{
    out += '[';
    if (section.isEmpty())
        out += "General";
    else if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        out += "%General";
    else
        appendIniKey(out, section);
    out += "]\n";
}

// A text as QSettings marks it before escaping: a text with a NUL character is "@String(...)", and a
// leading "@" (the mark of a typed value) is doubled.
QString iniMarkedText(const QString &text)
{
    if (text.contains(QChar::Null))
        return QStringLiteral("@String(") + text + u')';
    if (text.startsWith(u'@'))
        return u'@' + text;
    return text;
}

// One text, escaped: backslash escapes for quotes, backslashes and control characters (a hex digit right
// after a numeric escape is escaped too, so the escape ends where it should), everything else as UTF-8,
// and the whole in quotes when it holds ";", "," or "=" or starts or ends with a space.
void appendEscapedText(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeHexDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeHexDigit && isIniHexDigit(c)) {
            appendIniHex(out += "\\x", c, 1, false);
            continue;
        }
        escapeHexDigit = false;
        if (c == u'\0') {
            out += "\\0";
            escapeHexDigit = true;
        } else if (const char letter = iniEscapeLetter(c)) {
            out += '\\';
            out += letter;
        } else if (c <= 0x1F) {
            appendIniHex(out += "\\x", c, 1, false);
            escapeHexDigit = true;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += toUtf8(QStringView(&qc, 1)); // keeps a surrogate pair's first half until the second
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendIniValue(QByteArray &out, const QVariant &value)
{
    if (!value.isValid()) {
        out += "@Invalid()";
        return;
    }
    if (value.typeId() != QMetaType::QStringList) {
        appendEscapedText(out, iniMarkedText(value.toString()));
        return;
    }
    const QStringList list = value.toStringList();
    if (list.isEmpty()) // told apart from a list of one empty text
        out += "@Invalid()";
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendEscapedText(out, iniMarkedText(list.at(i)));
    }
}

// --- Reading ---------------------------------------------------------------------------------------

// A key as written: "%XX" and "%UXXXX" give their character, "\" the path's "/"; a "%" without its
// digits stands for itself, as QSettings reads it.
QString unescapedIniKey(QStringView key)
{
    QString result;
    result.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c == u'\\') {
            result += u'/';
            continue;
        }
        const qsizetype digits = c != u'%' ? 0 : (i + 1 < key.size() && key[i + 1] == u'U') ? 4 : 2;
        const qsizetype first = digits == 4 ? i + 2 : i + 1;
        bool escaped = digits > 0 && first + digits <= key.size();
        uint code = 0;
        for (qsizetype d = 0; escaped && d < digits; ++d) {
            escaped = isIniHexDigit(key[first + d].unicode());
            code = code * 16 + (escaped ? iniHexDigitValue(key[first + d].unicode()) : 0);
        }
        if (escaped) {
            result += QChar(char16_t(code));
            i = first + digits - 1;
        } else {
            result += QChar(c);
        }
    }
    return result;
}

// A text as marked by the writer ("@@...", "@String(...)"), or the empty list ("@Invalid()"); any other
// "@" value is a kind the store never writes.
std::optional<QVariant> iniUnmarkedText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return QVariant(text);
    if (text.startsWith(QLatin1String("@@")))
        return QVariant(text.mid(1));
    if (text == QLatin1String("@Invalid()"))
        return QVariant();
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(u')'))
        return QVariant(text.mid(8, text.size() - 9));
    return std::nullopt;
}

// Reads the escape after a backslash at `i` (the index of the character after it) into `out`; false for
// a line that ends inside it or a code beyond Unicode.
bool readIniEscape(QStringView value, qsizetype &i, QString &out)
{
    if (i >= value.size())
        return false;
    const char16_t c = value[i].unicode();
    const bool hex = c == u'x';
    if (hex || (c >= u'0' && c <= u'7')) {
        const int base = hex ? 16 : 8;
        qsizetype next = hex ? i + 1 : i;
        char32_t code = 0;
        const qsizetype firstDigit = next;
        while (next < value.size() && code <= 0x10FFFF
            && (hex ? isIniHexDigit(value[next].unicode()) : (value[next] >= u'0' && value[next] <= u'7'))) {
            code = code * base + iniHexDigitValue(value[next].unicode());
            ++next;
        }
        if (next == firstDigit || code > 0x10FFFF)
            return false;
        out += QString::fromUcs4(&code, 1);
        i = next - 1;
        return true;
    }
    const auto escape = std::find_if(std::begin(iniLetterEscapes),
        std::end(iniLetterEscapes),
        [c](const IniLetterEscape &known) { return known.letter == c; });
    out += escape != std::end(iniLetterEscapes) ? QChar(escape->character) : QChar(c); // any other stands for itself
    return true;
}

// A value after its "=": one text, or a list when unquoted commas part it. Unquoted spaces around each
// part do not count; an unquoted ";" starts a comment. Nothing when it is cut inside quotes or an escape.
std::optional<QVariant> readIniValue(QStringView value)
{
    QStringList parts;
    QString part;
    qsizetype kept = 0; // the part's length without the unquoted spaces at its end
    bool started = false;
    bool quoted = false;
    bool isList = false;
    const auto endPart = [&] {
        part.truncate(kept);
        parts += part;
        part.clear();
        kept = 0;
        started = false;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"') {
            quoted = !quoted;
            started = true;
        } else if (c == u'\\') {
            ++i;
            if (!readIniEscape(value, i, part))
                return std::nullopt;
            kept = part.size();
            started = true;
        } else if (quoted) {
            part += c;
            kept = part.size();
        } else if (c == u',') {
            endPart();
            isList = true;
        } else if (c == u';') {
            break;
        } else if (c == u' ' || c == u'\t') {
            if (started)
                part += c;
        } else {
            part += c;
            kept = part.size();
            started = true;
        }
    }
    if (quoted)
        return std::nullopt;
    endPart();
    if (!isList)
        return iniUnmarkedText(parts.first());
    for (QString &item : parts) {
        const std::optional<QVariant> text = iniUnmarkedText(item);
        if (!text || !text->isValid())
            return std::nullopt;
        item = text->toString();
    }
    return QVariant(parts);
}

std::optional<QString> strictIniUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArrayView trimmedIniLine(QByteArrayView line)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}
} // namespace

namespace PreferenceFile
{

QByteArray write(const Entries &entries)
{
    // Keys in order of their full path keep each section's keys together; sections go in name order,
    // the keys outside any section first.
    QMap<QString, QList<Entries::const_iterator>> sections;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const qsizetype slash = entry.key().indexOf(u'/');
        sections[slash < 0 ? QString() : entry.key().left(slash)] += entry;
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty())
            out += '\n';
        appendSectionHeader(out, section.key());
        const qsizetype skip = section.key().isEmpty() ? 0 : section.key().size() + 1;
        for (const Entries::const_iterator &entry : section.value()) {
            appendIniKey(out, QStringView(entry.key()).sliced(skip));
            out += '=';
            appendIniValue(out, entry.value());
            out += '\n';
        }
    }
    return out;
}

Reading read(const QByteArray &text)
{
    Reading reading;
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QString section;
    bool inDamagedSection = false; // its keys would land in the wrong section: they do not read
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = trimmedIniLine(end < 0 ? rest : rest.first(end));
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::optional<QString> name = strictIniUtf8(line.sliced(1));
            inDamagedSection = !name || !name->endsWith(u']');
            if (inDamagedSection) {
                ++reading.damagedLines;
                continue;
            }
            const QStringView raw = QStringView(*name).chopped(1);
            section = raw == u"General" ? QString()
                : raw == u"%General"    ? QStringLiteral("General")
                                        : unescapedIniKey(raw);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const std::optional<QString> key
            = equals > 0 ? strictIniUtf8(trimmedIniLine(line.first(equals))) : std::nullopt;
        const std::optional<QString> value
            = equals > 0 ? strictIniUtf8(trimmedIniLine(line.sliced(equals + 1))) : std::nullopt;
        const std::optional<QVariant> read = key && value && !key->isEmpty() ? readIniValue(*value) : std::nullopt;
        if (inDamagedSection || !read) {
            ++reading.damagedLines;
            continue;
        }
        const QString name = unescapedIniKey(*key);
        reading.entries.insert(section.isEmpty() ? name : section + u'/' + name, *read);
    }
    return reading;
}

} // namespace PreferenceFile
