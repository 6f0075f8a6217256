/*
 * Joins what was being done and the system's error text into one message.
 */
#include "net/mail/CWSocketException.h"

#include <cstring>

CWSocketException::CWSocketException(int error, const QString& what)
    : m_error(error), m_text(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)))
{
}
