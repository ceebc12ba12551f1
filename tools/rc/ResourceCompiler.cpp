/*
 * Runs a script through its stages: text to tokens, tokens to a parsed script, and that to
 * template bytes. A ScriptError on the way passes straight through, so no partial result is
 * returned.
 */
#include "tools/rc/ResourceCompiler.h"

#include "tools/rc/ScriptParser.h"
#include "tools/rc/TemplateEncoder.h"
#include "tools/rc/TokenStream.h"

namespace desk16::rc {

CompiledScript ResourceCompiler::Compile(const std::filesystem::path& script,
                                         const std::vector<std::filesystem::path>& includeFolders,
                                         const ScriptFileReader& reader) {
  // Declared before its users: the statement reader keeps references to both the symbols and the
  // tokens, which must outlive it.
  SymbolTable symbols;
  TokenStream tokens(script, includeFolders, reader, symbols);
  StatementReader statements(tokens, symbols);
  ResourceScript parsed = ScriptParser::Parse(statements);
  CompiledScript compiled;
  for (const MenuResource& menu : parsed.menus) {
    compiled.resources.push_back({ResourceType::Menu, menu.name, TemplateEncoder::Menu(menu)});
  }
  for (const DialogResource& dialog : parsed.dialogs) {
    compiled.resources.push_back(
        {ResourceType::Dialog, dialog.name, TemplateEncoder::Dialog(dialog)});
  }
  compiled.files = tokens.FilesRead();
  return compiled;
}

}  // namespace desk16::rc
