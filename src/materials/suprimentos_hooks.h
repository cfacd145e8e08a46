// What the register's data-set rules need from the windows around them: the
// message boxes, and the parts of the detail form the rules read and steer
// (its operation letter and publication flag, its label-layout field, its
// pages and fields, its warehouse list). The windows implement it; the
// rules stay testable without them.
#pragma once

#include <string>

namespace nuvra::materials {

class SuprimentosHooks {
public:
    virtual ~SuprimentosHooks() = default;

    virtual void ErrorBox(const std::string& text) = 0;
    // A warning box titled ".:: Advertência ::.".
    virtual void WarningBox(const std::string& text) = 0;

    // Whether the detail form is showing.
    virtual bool DetailShowing() const = 0;
    // Switches the detail form to a page ("Geral", "Estoque", "Fiscal") and
    // focuses a field there when it can take focus; failures are ignored.
    virtual void FocusDetail(const std::string& page, const std::string& field) = 0;
    // The text the detail's label-layout field shows.
    virtual std::string LayoutFieldText() const = 0;
    // Reopens the detail's warehouse list.
    virtual void ReopenWarehouses() = 0;

    // The detail form's operation letter ("I", "U", "N") and publication flag ("S"/"N").
    std::string Tipo_Operacao = "N";
    std::string EnviaWebHooks = "N";
};

}  // namespace nuvra::materials
