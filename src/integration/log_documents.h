// The integration log's documents as a person may read them: the document
// sent, the peer's reply and the message, indented when they are JSON, with
// every credential they may carry hidden. The log holds what the peer
// answered as it came, and a peer may echo a request's authorisation or name
// a password in its reply; the module's own documents never carry one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuvra::integration {

// What stands in the place of a hidden value.
inline constexpr const char* kValorOculto = "********";

// `text` with its credentials hidden: the value of any member or `name=value`
// / `name: value` pair whose name speaks of a password, secret, token, key or
// authorisation; the token after "Basic " or "Bearer "; the password of a URL
// ("scheme://user:password@"); and every occurrence of the `secrets` given
// (the API's password, its basic-authentication text, signing secrets).
// A JSON text comes back indented by two spaces, its members in their order.
std::string documentoLegivel(std::string_view text, const std::vector<std::string>& secrets = {});

// The same credentials hidden, the text otherwise as it is (for one line of a list).
std::string ocultaCredenciais(std::string_view text, const std::vector<std::string>& secrets = {});

// Whether a member or parameter of that name holds a credential.
bool nomeDeCredencial(std::string_view name);

}  // namespace nuvra::integration
