#pragma once

#include <boost/multiprecision/cpp_int.hpp>

// Figures that may exceed 64 bits (share counts, market values sent as text).
using BigInt = boost::multiprecision::cpp_int;
