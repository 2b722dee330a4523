/*
 * Plain membership tests; only the pasted set takes "," and ";", and only the written set refuses
 * "H".
 */
#include "separators.h"

#include <QStringView>

bool isWrittenSeparator(QChar ch)
{
    return ch == u'h' || ch == u'.';
}

bool isPastedSeparator(QChar ch)
{
    return QStringView(u"hH.,:;").contains(ch);
}

bool isClockSeparator(QChar ch)
{
    return QStringView(u"hH:.").contains(ch);
}
