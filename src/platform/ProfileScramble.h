#pragma once

#include <QString>

// The program's byte transform for the two profile texts it hides, the start-up password
// and the school name: each Windows-1252 byte b is stored as (NOT b) + 3 modulo 256. The
// text ends at the first byte that becomes 0, as a character of code 2 does.
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);
