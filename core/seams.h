#pragma once
// Calls into catalogue work that comes later; each is one line here so the catalogue replaces
// the body and every caller stays as it is. Until then they do nothing.
namespace core::seam {

// Catalogue tables of spells and carried items.
void spellinfo_all();
void iteminfo_all();

}  // namespace core::seam
