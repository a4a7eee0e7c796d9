#include "app/core/log_excerpt.h"

#include <string>

namespace LogExcerpt
{

namespace
{
QString cut(const QString &head, qsizetype whole, const char *unit)
{
    return head + QStringLiteral(" … (%1 %2)").arg(whole).arg(QLatin1String(unit));
}

// A text as a JSON string, cut before it is written (only what can show is copied); a character cut in
// two becomes U+FFFD.
std::string quoted(const std::string &text, size_t budget)
{
    return Json(text.substr(0, budget)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends the value's JSON text to `out` until it holds more than `budget` bytes; false once it does.
bool write(const Json &value, std::string &out, size_t budget)
{
    if (out.size() > budget)
        return false;
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            out += quoted(key, budget);
            out += ':';
            if (!write(member, out, budget))
                return false;
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json &element : value) {
            if (!first)
                out += ',';
            first = false;
            if (!write(element, out, budget))
                return false;
        }
        out += ']';
        break;
    }
    case Json::value_t::string:
        out += quoted(value.get_ref<const std::string &>(), budget);
        break;
    default:
        out += value.dump();
    }
    return out.size() <= budget;
}
} // namespace

QString of(const QString &text)
{
    return text.size() <= maxChars ? text : cut(text.first(maxChars), text.size(), "characters");
}

QString ofBytes(const QByteArray &bytes)
{
    if (bytes.size() <= maxChars)
        return QString::fromUtf8(bytes);
    return cut(QString::fromUtf8(bytes.first(maxChars)), bytes.size(), "bytes");
}

QString ofJson(const Json &value)
{
    std::string text;
    write(value, text, size_t(maxChars) * 4); // bytes enough for maxChars characters of any script
    const QString whole = QString::fromStdString(text);
    if (whole.size() <= maxChars && text.size() <= size_t(maxChars) * 4)
        return whole;
    return whole.first(std::min(whole.size(), maxChars)) + QStringLiteral(" …");
}

} // namespace LogExcerpt
