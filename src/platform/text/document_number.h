// Layout of the taxpayer numbers printed on invoices. The database keeps a supplier's, client's
// or carrier's number as digits only; the form shows it with the punctuation of a company
// number (CNPJ) or a personal number (CPF).
#pragma once

#include <string>
#include <string_view>

namespace nuvra::text {

// More than 11 characters: 99.999.999/9999-99 (CNPJ); otherwise 999.999.999-99 (CPF). The
// characters fill the pattern in order; a short number leaves its missing characters out and
// keeps the punctuation ("" gives "..-"), and characters past the pattern are dropped.
std::string FormataDocumento(std::string_view numero);

}  // namespace nuvra::text
