// The copy of a material as one unit of work, without a window: the
// material's rows and, when it has one, its sales product with the
// product's child rows are written under the new code, and the copy is
// handed to the publication, all in one transaction on the shared
// connection; any failure leaves nothing of the copy behind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace nuvra::materials {

struct PedidoCopia {
    std::int64_t materialOrigem = 0;
    // The sales product to copy with the material (its SEQUENCIAL_PRODUTO), if any.
    std::optional<std::int64_t> produtoOrigem;
    std::int64_t novoCodigo = 0;
};

struct CopiaFeita {
    std::int64_t novoCodigo = 0;
    std::optional<std::int64_t> novoProduto;  // SEQUENCIAL_PRODUTO of the product's copy
};

// Writes the copy's rows in the caller's transaction. Fails when the origin
// material is not there (nothing would be copied).
CopiaFeita gravaCopia(const PedidoCopia& pedido);

// gravaCopia and then `publica` in one transaction (the one already open, or
// one of its own that is committed at the end and rolled back on any failure).
CopiaFeita copiaMaterial(const PedidoCopia& pedido,
                         const std::function<void(const CopiaFeita&)>& publica);

}  // namespace nuvra::materials
