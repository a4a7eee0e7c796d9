/*
 * Helpers shared by the company tabs' sections: they assemble escaped rich text, convert fractions
 * to per cent, judge a figure against its sector, and word load or build failures. loadFailure is
 * the only one that also logs and reports the error.
 */
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"

#include "app/core/errors.h"
#include "app/utils/number_format.h"

#include <cmath>

namespace CompanyTabTexts
{

QString richText(std::initializer_list<Span> spans)
{
    QString html;
    for (const Span &span : spans) {
        // The text is escaped before the tags are added, so characters in the text never become
        // markup; {Bold, "a<b", 1} gives "<b>a&lt;b</b><br>".
        const QString text = QString::fromUtf8(span.text).toHtmlEscaped();
        switch (span.style) {
        case Style::Plain:
            html += text;
            break;
        case Style::Bold:
            html += QStringLiteral("<b>") + text + QStringLiteral("</b>");
            break;
        case Style::Formula:
            html += QStringLiteral("<b><font face=\"Courier\">") + text + QStringLiteral("</font></b>");
            break;
        }
        for (int i = 0; i < span.breaks; ++i)
            html += QStringLiteral("<br>");
    }
    return html;
}

double percent(std::optional<double> fraction)
{
    // An absent fraction counts as 0, so it shows as 0 per cent rather than "N/A".
    return NumberFormat::withoutNoise(fraction.value_or(0.0) * 100.0);
}

QString loadFailure(const char *logLine, std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    Environment &environment = Environment::instance();
    // The log line and the returned text share the same error text, and the returned text is what
    // the caller stores as the section's error.
    environment.appLog().e(QLatin1String(logLine) + text);
    environment.captureException(error);
    return text;
}

QString summary(const QString &sentence)
{
    return QStringLiteral("<b>Summary: </b>") + sentence.toHtmlEscaped();
}

std::optional<SectorVerdict> sectorVerdict(double company, std::optional<double> sector)
{
    if (!sector || *sector == 0.0)
        return std::nullopt;
    // The band uses the absolute value, so it stays positive for a negative sector. A sector of 20
    // gives a band of 2: below 18 is lower, 18 up to 22 is in line, and from 22 is higher. A
    // sector of -10 gives lower below -11 and higher from -9.
    const double band = std::abs(*sector) * 0.1;
    // Bounds without the binary noise of the product, so that a figure on the edge counts as on it.
    if (company < NumberFormat::withoutNoise(*sector - band))
        return SectorVerdict::Lower;
    if (company >= NumberFormat::withoutNoise(*sector + band))
        return SectorVerdict::Higher;
    return SectorVerdict::InLine;
}

QString errorMessage(const QString &error)
{
    return QStringLiteral("Error: ") + error;
}

QString failureText(const QString &name, std::exception_ptr error)
{
    return QStringLiteral("Could not load ") + name + QStringLiteral(": ") + QString::fromStdString(errorText(error));
}

} // namespace CompanyTabTexts
