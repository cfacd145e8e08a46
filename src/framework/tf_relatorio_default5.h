// The template of the listing built from the grid toolkit's views: the plain template's
// bands and texts, but it prints its headers and footer also without records, its preview
// window is captioned "Visualização", the suite's name in the footer starts with a blank,
// and its page header asks for the logo too (which still loads once per report).
#pragma once

#include "tf_relatorio_default.h"

namespace nuvra::framework {

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QWidget* owner = nullptr);
};

}  // namespace nuvra::framework
