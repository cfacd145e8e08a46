// Settings of one installation that live outside the database: the password
// of the module's database role, the integration exchange's time-outs,
// trusted certificates and the largest reply it reads, and the plant's
// incoming-invoice form, and the secrets that sign the documents sent to the
// integration API's resources. They come from a key=value file
// ($NUVRA_SETTINGS, else /etc/nuvra/suprimentos.conf) and the environment, which wins.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace nuvra::host {

struct InstallationSettings {
    std::string rolePassword;                             // NUVRA_ROLE_PASSWORD / role_password
    std::chrono::milliseconds httpConnectTimeout{10000};  // NUVRA_HTTP_CONNECT_TIMEOUT_MS
    std::chrono::milliseconds httpTotalTimeout{60000};    // NUVRA_HTTP_TIMEOUT_MS
    std::string caFile;  // NUVRA_CA_FILE / ca_file: replaces the system's roots when set
    // NUVRA_HTTP_MAX_REPLY_BYTES / http_max_reply_bytes: a peer's reply beyond
    // it fails the exchange unread.
    std::size_t httpMaxReplyBytes = 4 * 1024 * 1024;
    // NUVRA_INVOICE_EXPORT / invoice_export: the print export of the plant's invoice form,
    // one of <nuvra/print_exports.h>; the reference form when not set.
    std::string invoiceExport;
    // signing_secret.<resource> / NUVRA_SIGNING_SECRET_<RESOURCE>: the shared secret that
    // signs each request to that integration resource; keyed by the resource's name in
    // lower case. A resource without one is sent unsigned.
    std::map<std::string, std::string> signingSecrets;

    // The signing secret of the resource (its name compared without case), or null.
    const std::string* signingSecret(const std::string& resource) const;

    // The role password, or an error saying where to set it.
    const std::string& requireRolePassword() const;

    // "SET ROLE NUVRA_USER IDENTIFIED BY" with the role password, the one
    // statement every connection of the module enables its role with.
    // Throws when the password is missing or holds what cannot stand inside
    // the statement.
    std::string enableRoleStatement() const;
};

InstallationSettings loadInstallationSettings();

// Reads the file at `path` (missing is fine) and then the environment.
InstallationSettings loadInstallationSettings(const std::string& path);

}  // namespace nuvra::host
