/*
 * Computes SHA-256 digests of files. On Windows it also asks WinVerifyTrust whether a file's
 * Authenticode signature verifies; on other platforms the signature checks report false.
 */
#include "app/features/updater/services/installer_verification.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
// wintrust.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <softpub.h>
#include <wintrust.h>
// clang-format on
#include <string>
#endif

std::optional<QString> InstallerVerification::fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the open file to its end; a read error gives nothing rather than the digest of
    // the part that was read.
    if (!hash.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

bool InstallerVerification::matchesSha256(const QString &path, const QString &expected)
{
    const auto actual = fileSha256(path);
    // Only `expected` is trimmed, and case is ignored, so " AB12… " matches the lower-case hex
    // "ab12…".
    return actual && actual->compare(expected.trimmed(), Qt::CaseInsensitive) == 0;
}

bool InstallerVerification::canVerifySignatures()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool InstallerVerification::hasTrustedSignature(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    WINTRUST_FILE_INFO fileInfo {};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    WINTRUST_DATA data {};
    data.cbStruct = sizeof(data);
    // No dialog is shown, and revocation is checked for each certificate in the chain.
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    // The verify call leaves state open, which this close call releases. It runs whatever the
    // verify result was, and its own result is ignored.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return status == ERROR_SUCCESS;
#else
    Q_UNUSED(path);
    return false;
#endif
}
