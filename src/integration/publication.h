// The steps every publication shares, whatever the record: open the
// integration connection, stop when the resource is not configured, read the
// record, build the document around it and hand it to the exchange, turning
// any failure after the connection opened into the result text.
#pragma once

#include <functional>
#include <string>

#include "compact_json.h"
#include "host/installation_settings.h"

namespace nuvra::integration {

// The API every document of this module goes to.
inline constexpr const char* kWebhooksApi = "TalvenorWebhooks";

struct RecordToPublish {
    std::string key;  // id_integracao and the log's key
    Json dados;
};

// `resource` names both the API resource and the document ("Produtos",
// "Familia"). `readRecord` opens the record and throws its not-found message.
// Returns "OK" when the peer accepted the document or the resource is not
// configured (nothing sent), otherwise the error text. Opening the
// integration connection and the resource check throw.
std::string publishRecord(const host::InstallationSettings& settings, const std::string& resource,
                          const std::string& AOperacao, const std::string& AJsonRetorno,
                          const std::function<RecordToPublish()>& readRecord);

// A record key given as text, as the number the queries take: text that is
// not a number gives 0, which matches no record.
double keyNumber(const std::string& text);

}  // namespace nuvra::integration
