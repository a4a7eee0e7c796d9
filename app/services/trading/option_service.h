#pragma once

struct Option;

// Broker margin figures of option positions. Stateless; one process-wide instance, safe to use from
// the search's worker threads.
class OptionService
{
public:
    static const OptionService &instance();

    // The margin that selling one contract of the option ties up, in dollars: the premium plus the larger
    // of 20 % of the underlying less the amount out of the money and 10 % of the strike, × 100. The
    // underlying is the option's own quote of it.
    double calculateMarginRequirement(const Option &option) const;

private:
    OptionService() = default;
};
