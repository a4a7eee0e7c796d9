/*
 * Turns a screen's argument map into display lines, one per key in the map's sorted key order,
 * each value written as compact JSON.
 */
#include "app/widgets/placeholder/screen_arguments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace
{
QString jsonText(const QVariant &value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isObject())
        return QString::fromUtf8(QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact));
    if (json.isArray())
        return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact));
    // A scalar: wrap it in an array to reuse the JSON writer, then unwrap.
    const QString wrapped = QString::fromUtf8(QJsonDocument(QJsonArray { json }).toJson(QJsonDocument::Compact));
    // Strips the brackets: the string a is written as ["a"] and comes back as "a" with its quotes;
    // 3 is written as [3] and comes back as 3.
    return wrapped.mid(1, wrapped.size() - 2);
}
} // namespace

QStringList ScreenArguments::describe(const QVariantMap &arguments)
{
    QStringList lines;
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
        lines.append(it.key() + QStringLiteral(": ") + jsonText(it.value()));
    // An empty map still yields one line.
    if (lines.isEmpty())
        lines.append(QStringLiteral("No arguments"));
    return lines;
}
