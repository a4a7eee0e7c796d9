#pragma once

#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A company tab's sections as its view shows them. Each section's content is a C++ function of the
// tab's state (and of whatever else the holder keeps beside it, `Inputs`); the view only lays the
// results out. A function that throws leaves its section with "Could not load <name>: <error>" under
// its header and the other sections as they are.
template <typename State, typename... Inputs> class TabSections
{
public:
    using Builder = std::function<QVariantMap(const State &, const Inputs &...)>;
    struct Section {
        QString key;
        QString title;
        QString failureName; // "Could not load <failureName>: ..."
        bool askAI;
        std::function<bool(const State &)> shown; // empty: always
        Builder build;
    };

    explicit TabSections(std::vector<Section> sections)
        : m_sections(std::move(sections))
    {
    }

    // Keys in display order.
    QStringList keys() const
    {
        QStringList list;
        for (const Section &section : m_sections)
            list.append(section.key);
        return list;
    }

    // Every section by key: "title", "askAI" (the header offers it), "shown", "failure" ("" when the
    // content was made) and the content's own entries. A failure goes to the crash reports once, not
    // again while the same section keeps failing the same way.
    QVariantMap build(const State &state, const Inputs &...inputs)
    {
        QVariantMap sections;
        for (const Section &section : m_sections) {
            const bool shown = !section.shown || section.shown(state);
            QVariantMap content;
            QString failure;
            if (shown) {
                try {
                    const Builder &override = overrides().value(section.key);
                    content = override ? override(state, inputs...) : section.build(state, inputs...);
                } catch (...) {
                    const std::exception_ptr error = std::current_exception();
                    failure = QStringLiteral("Could not load ") + section.failureName + QStringLiteral(": ")
                        + QString::fromStdString(errorText(error));
                    content.clear();
                    if (m_reportedFailures[section.key] != failure)
                        Environment::instance().captureException(error);
                }
            }
            m_reportedFailures[section.key] = failure;
            content.insert(QStringLiteral("title"), section.title);
            content.insert(QStringLiteral("askAI"), section.askAI);
            content.insert(QStringLiteral("shown"), shown);
            content.insert(QStringLiteral("failure"), failure);
            sections.insert(section.key, content);
        }
        return sections;
    }

    // Tests replace a section's content function to see its failure; an empty builder restores it.
    static void setBuilderForTesting(const QString &key, Builder builder)
    {
        if (builder)
            overrides().insert(key, std::move(builder));
        else
            overrides().remove(key);
    }

private:
    static QHash<QString, Builder> &overrides()
    {
        static QHash<QString, Builder> builders;
        return builders;
    }

    std::vector<Section> m_sections;
    std::map<QString, QString> m_reportedFailures;
};

// An explanatory text of the tabs, a resource (":/Orvantis/assets/texts/<name>.txt") read once, without
// the blank lines around it.
inline QString tabExplanatoryText(const QString &name)
{
    static QHash<QString, QString> texts;
    if (!texts.contains(name)) {
        QFile file(QStringLiteral(":/Orvantis/assets/texts/%1.txt").arg(name));
        if (!file.open(QIODevice::ReadOnly))
            throw StateError("No explanatory text " + name.toStdString());
        texts.insert(name, QString::fromUtf8(file.readAll()).trimmed());
    }
    return texts.value(name);
}

// A section header's "Ask AI": records the tap with the title and gives the chat's page arguments,
// {"firstQuestion": question}, when the section has a question.
inline std::optional<QVariantMap> askAIArguments(const QString &title, const std::optional<QString> &question)
{
    QVariantMap properties { { QStringLiteral("headerTitle"), title }, { QStringLiteral("matomoName"), title } };
    Environment::instance().mixpanelTrack(QStringLiteral("Ask AI Tapped"), properties);
    if (!question)
        return std::nullopt;
    return QVariantMap { { QStringLiteral("firstQuestion"), *question } };
}
