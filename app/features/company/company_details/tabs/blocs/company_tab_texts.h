#pragma once

#include "app/utils/environment.h"
#include "app/widgets/feedback/screen_status.h"

#include <QString>
#include <exception>
#include <initializer_list>
#include <optional>

// A comparison of the company with its sector that a tab's summary line states.
enum class SectorVerdict { Lower, InLine, Higher };

// What the company tabs' sections share: their rich texts, their verdict against the sector and how a
// section reads when its data failed or its build threw.
namespace CompanyTabTexts
{

enum class Style { Plain, Bold, Formula };

// One run of an explanation, followed by `breaks` line breaks.
struct Span {
    Style style;
    const char *text;
    int breaks = 0;
};

// Rich text (Qt's HTML subset), each span escaped: Qt Quick's StyledText cannot set a font family, and
// formulas are bold in Courier.
QString richText(std::initializer_list<Span> spans);

// A stored fraction (absent is 0) in per cent, without the binary noise of the product (0.12 -> 12, not
// 12.000000000000002).
double percent(std::optional<double> fraction);

// "<b>Summary: </b>" and the escaped sentence.
QString summary(const QString &sentence);

// The company's figure against its sector's, both in per cent: lower below S - 0.1 |S|, higher from
// S + 0.1 |S|, in line between. None without a sector figure (absent or 0).
std::optional<SectorVerdict> sectorVerdict(double company, std::optional<double> sector);

// The text in place of a section whose data failed to load: "Error: <error>".
QString errorMessage(const QString &error);

// A tab's failed load: logs "<logLine><error>" at error level, reports the error and gives its text.
QString loadFailure(const char *logLine, std::exception_ptr error);

// The text of a section whose build threw: "Could not load <name>: <error>".
QString failureText(const QString &name, std::exception_ptr error);

// A section that shows `text` (or a spinner) in place of its content.
template <typename Section> Section message(ScreenStatus status, QString text)
{
    Section section;
    section.status = int(status);
    section.message = std::move(text);
    return section;
}

// A section made by `build`, or, when it throws, the section's failure text (the error is reported).
template <typename Section, typename Build> Section guarded(const QString &name, Build build)
{
    try {
        return build();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().captureException(error);
        return message<Section>(ScreenStatus::Error, failureText(name, error));
    }
}

} // namespace CompanyTabTexts
