#include "app/strategies/shared/spread_partners.h"

#include <algorithm>
#include <cmath>

bool SpreadWidthRange::contains(double strike) const
{
    const double distance = std::abs(anchorStrike - strike);
    const bool furtherOut = above ? strike > anchorStrike : strike < anchorStrike;
    return furtherOut && minSpread <= distance && distance <= maxSpread;
}

std::span<const Option> spreadPartnerWindow(const OptionChainSide &side, const SpreadWidthRange &range)
{
    const std::span<const Option> options = side.options();
    if (!side.optionsAscendByStrike())
        return options;
    // Over ascending strikes the rounded distance from the anchor never falls above it and never rises below
    // it, so each test below flips once at most along the side: the range's options lie between the flips.
    const auto distance = [&range](const Option &option) { return std::abs(range.anchorStrike - option.strike); };
    // Above: not yet far enough out. Below: further out than the widest spread.
    const auto beforeRange = [&](const Option &option) {
        return range.above ? !(option.strike > range.anchorStrike && distance(option) >= range.minSpread)
                           : option.strike < range.anchorStrike && distance(option) > range.maxSpread;
    };
    // Above: not beyond the widest spread. Below: at least the narrowest spread out.
    const auto notPastRange = [&](const Option &option) {
        return range.above ? !(option.strike > range.anchorStrike && distance(option) > range.maxSpread)
                           : option.strike < range.anchorStrike && distance(option) >= range.minSpread;
    };
    const auto first = std::partition_point(options.begin(), options.end(), beforeRange);
    const auto last = std::partition_point(first, options.end(), notPastRange);
    return { first, last };
}
