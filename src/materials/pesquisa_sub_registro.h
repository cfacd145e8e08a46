// The two shared search dialogs as the material's sub-record windows open
// them: F_PesquisaGlobal over a complete statement (its second column is
// the answer) and F_PesquisaGlobal2 with the "Contendo" operator and the
// search panel shown. Both dialogs are made at start-up; before that, or
// after LibExit, a search says it is not available. Also the wiring every
// code field with a search button shares: the button and F3 in the field
// run the search, and a chosen value goes through the field's exit rule.
#pragma once

#include <functional>
#include <string>

#include "engine/value.h"

class QWidget;

namespace nuvra::ui {
class DBEdit;
class SpeedButton;
}  // namespace nuvra::ui

namespace nuvra::materials {

// F_PesquisaGlobal with ResultField 2; `wordSearch` binds the typed word
// into the statement's :wordsearch parameter.
engine::Value PesquisaGlobal(const std::string& sql, bool wordSearch);

// F_PesquisaGlobal2 returning column `resultField`, searching column
// `defaultField` first (both 1-based).
engine::Value PesquisaGlobal2(const std::string& sql, int resultField, int defaultField);

// The button's click and F3 in the field run `pesquisa` (through the event guard).
void LigaPesquisa(ui::DBEdit* campo, ui::SpeedButton* botao, std::function<void()> pesquisa);

// Puts the focus in the field, runs `dialogo`, and when it answers writes the
// answer into the field's data field and runs the field's exit handler.
void Pesquisa(ui::DBEdit* campo, const std::function<engine::Value()>& dialogo);

}  // namespace nuvra::materials
