#pragma once

struct Company;

// Chance figures for a required price move of a company, scaled by its beta: the further the move
// against the share's usual swing, the smaller the chance.
namespace CompanyTechnicalIndicators
{

// The company's price: the mid quote, else the last price, else 0.
double price(const Company &company);

// The share's beta; 1 when it is unset or not a positive finite number (a beta of 0 or below would
// divide the move by nothing or turn the scale around).
double effectiveBeta(const Company &company);

// A fraction from 0 to 0.5 for a move in percent (either sign): 0.5 for no move, falling linearly to 0
// at ten times beta percent. A move that is not a number has no chance (0).
double percentileForPriceJump(const Company &company, double movePercent);

// percentileForPriceJump of the move from the company's price to the target, weighted by the time
// left: days / 365, kept within 0.1 and 1. 0 without a price.
double priceJumpPercentileFor(const Company &company, int days, double targetPrice);

} // namespace CompanyTechnicalIndicators
