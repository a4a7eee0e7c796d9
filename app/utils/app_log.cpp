/*
 * Sends each log entry to the console with its level tag, except in a product build, where it
 * writes nothing.
 */
#include "app/utils/app_log.h"

#include "app/core/console.h"

bool AppLog::enabled()
{
#ifdef ORVANTIS_PRODUCT_BUILD
    return false;
#else
    return true;
#endif
}

void AppLog::write(Level level, const QString &message) const
{
    if (!enabled())
        return;
    static constexpr const char *tags[] = { "[D] ", "[I] ", "[W] ", "[E] " };
    consoleLine(QLatin1String(tags[int(level)]) + message);
}
