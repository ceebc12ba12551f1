/*
 * Reads statements until the End token, each one a name, a type word, optional loading words and a
 * body handed to the parser for that type. The results collect in one script object, which is also
 * what new names are checked against. A mistake throws, so a script is returned only when it was
 * read to its end.
 */
#include "tools/rc/ScriptParser.h"

#include "tools/rc/DialogParser.h"
#include "tools/rc/MenuParser.h"

namespace desk16::rc {
namespace {

// Loading options of the platform's older scripts; they mean nothing to a compiled-in template.
constexpr const char* kMemoryOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",     "PURE",
                                          "IMPURE",      "PRELOAD",  "LOADONCALL"};

// The location reported is that of the later name. Callers pass one kind's list, so a menu and a
// dialog may share a name.
template <typename Resource>
void CheckUnique(const std::vector<Resource>& resources, const ResourceName& name,
                 const char* kind) {
  for (const Resource& resource : resources) {
    if (resource.name.SameAs(name)) {
      throw ScriptError(name.location, std::string("the script already has a ") + kind + " named " +
                                           name.Describe());
    }
  }
}

}  // namespace

ResourceScript ScriptParser::Parse(StatementReader& reader) {
  ScriptParser parser(reader);
  while (reader.Peek().kind != TokenKind::End) {
    parser.Resource();
  }
  // A member is not moved implicitly on return; without std::move the whole script would be
  // copied.
  return std::move(parser.script_);
}

void ScriptParser::Resource() {
  ResourceName name = Name();
  Token type = reader_.Next();
  if (type.IsKeyword("MENU")) {
    // Done before the body is read, and before the name is moved into the body's parser.
    CheckUnique(script_.menus, name, "menu");
    SkipMemoryOptions();
    script_.menus.push_back(MenuParser::Parse(reader_, std::move(name)));
  } else if (type.IsKeyword("DIALOG")) {
    CheckUnique(script_.dialogs, name, "dialog");
    SkipMemoryOptions();
    script_.dialogs.push_back(DialogParser::Parse(reader_, std::move(name)));
  } else {
    throw ScriptError(type.location, "expected MENU or DIALOG after the name " + name.Describe() +
                                         " but found " + type.Describe());
  }
}

// A word #defined to a number names the resource by that number, so that the program can use
// the same define with MAKEINTRESOURCE.
ResourceName ScriptParser::Name() {
  Token token = reader_.Next();
  ResourceName name{std::nullopt, token.text, token.location};
  // Asks for the script's own defines only, as Lookup would also find platform constants and turn
  // a resource named like one into a number. After "#define MAIN 100", MAIN names resource 100.
  if (token.kind == TokenKind::Identifier && reader_.Symbols().IsDefined(token.text)) {
    token.kind = TokenKind::Number;
    token.number = *reader_.Symbols().Lookup(token.text);
  }
  if (token.kind == TokenKind::Number) {
    // A define may hold a value outside a WORD, so the range is checked before the cast below
    // would cut it short.
    if (token.number < 1 || token.number > 0xFFFF) {
      throw ScriptError(token.location, "a resource number lies in 1 to 65535, not " +
                                            std::to_string(token.number));
    }
    name.number = static_cast<WORD>(token.number);
  } else if (token.kind == TokenKind::String && token.text.empty()) {
    throw ScriptError(token.location, "a resource name cannot be empty");
  } else if (token.kind != TokenKind::String && token.kind != TokenKind::Identifier) {
    throw ScriptError(token.location, "expected a resource name but found " + token.Describe());
  }
  return name;
}

void ScriptParser::SkipMemoryOptions() {
  // Passes repeat until one takes nothing, so the words may come in any order and number. For
  // "PURE DISCARDABLE" the first pass takes PURE, the second DISCARDABLE, and the third ends the
  // loop.
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (const char* option : kMemoryOptions) {
      if (reader_.Peek().IsKeyword(option)) {
        reader_.Next();
        skipped = true;
      }
    }
  }
}

}  // namespace desk16::rc
