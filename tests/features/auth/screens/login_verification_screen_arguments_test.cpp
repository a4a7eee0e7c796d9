/*
 * Checks phoneNumberOf against each form the verification page's arguments may take: only an
 * arguments value, or a map whose phoneNumber entry is text, yields a number.
 */
#include "app/features/auth/screens/login_verification_screen_arguments.h"

#include <QVariantMap>
#include <gtest/gtest.h>

TEST(LoginVerificationScreenArguments, TheNumberComesFromTheArgumentsOrATextInAMap)
{
    using Arguments = LoginVerificationScreenArguments;
    // An empty text under the key still counts, giving an empty string rather than none; a number
    // under the key, another key, a bare text or nothing give none.
    const struct {
        const char *what;
        QVariant pageArguments;
        std::optional<QString> phoneNumber;
    } cases[] = {
        { "arguments",
            QVariant::fromValue(Arguments { QStringLiteral("+15555550100") }),
            QStringLiteral("+15555550100") },
        { "map",
            QVariantMap { { QStringLiteral("phoneNumber"), QStringLiteral("+4930123") } },
            QStringLiteral("+4930123") },
        { "empty text", QVariantMap { { QStringLiteral("phoneNumber"), QString() } }, QString() },
        { "number", QVariantMap { { QStringLiteral("phoneNumber"), 12345 } }, std::nullopt },
        { "other key", QVariantMap { { QStringLiteral("phone"), QStringLiteral("+1") } }, std::nullopt },
        { "text", QStringLiteral("+15555550100"), std::nullopt },
        { "nothing", QVariant(), std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Arguments::phoneNumberOf(c.pageArguments), c.phoneNumber) << c.what;
}
