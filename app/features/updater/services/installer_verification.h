#pragma once

#include <QString>
#include <optional>

// The checks a downloaded installer must pass before it may be started: the SHA-256 digest that the
// server published for it (when it published one) and, on Windows, a valid Authenticode signature.
namespace InstallerVerification
{
// Lower-case hex SHA-256 of the file; nothing when it cannot be read.
std::optional<QString> fileSha256(const QString &path);
// True when the file's digest equals `expected` (hex, any case, surrounding blanks ignored).
bool matchesSha256(const QString &path, const QString &expected);
// Whether this platform can check code signatures (Windows only).
bool canVerifySignatures();
// True when Windows trusts the file's signature; false elsewhere.
bool hasTrustedSignature(const QString &path);
} // namespace InstallerVerification
