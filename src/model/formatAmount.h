#pragma once

#include <QString>

// An amount as the lobby and the table show it: above 999,999,999 the whole billions, a point,
// the hundredths of a billion as two digits and "B" (2,345,678,901 is 2.34B); above 999,999 the
// same in millions with "M" (1,050,000 is 1.05M); anything else as the plain number in its
// shortest form (999999, 12.5). The hundredths are cut, not rounded: 999,999,999 is 999.99M.
// An amount with no value (NaN, infinite) shows as the empty text.
QString formatAmount(double amount);
