// The resource compiler on a script of 1,000 menu items, against the floor of only cutting the
// same text into tokens; and loading what it gives.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/api/menu.h"
#include "platform/api/resource.h"
#include "tools/rc/ResourceCompiler.h"
#include "tools/rc/ScriptLexer.h"

namespace {

// The product of these two is also the item count each benchmark reports, so changing either keeps
// script and rates in step.
constexpr int kDropDowns = 10;
constexpr int kItemsPerDropDown = 100;

// Ten drop-downs of a hundred items each, with ids from defines and some options.
std::string MenuScript() {
  std::string script = "#define BASE 1000\n";
  script += "Big MENU\nBEGIN\n";
  for (int dropDown = 0; dropDown < kDropDowns; ++dropDown) {
    script += "  POPUP \"Drop-down &" + std::to_string(dropDown) + "\"\n  BEGIN\n";
    for (int item = 0; item < kItemsPerDropDown; ++item) {
      int id = dropDown * kItemsPerDropDown + item;
      // The doubled backslash puts the two characters \t into the script, for the compiler to turn
      // into a tab. Drop-down 3, item 7 gives "Item &307\tCtrl+7", BASE + 307, GRAYED, so its id
      // is 1307.
      script += "    MENUITEM \"Item &" + std::to_string(id) + "\\tCtrl+" +
                std::to_string(item % 10) + "\", BASE + " + std::to_string(id) +
                (item % 7 == 0 ? ", GRAYED" : "") + "\n";
    }
    script += "  END\n";
  }
  return script + "END\n";
}

const std::string& Script() {
  // Built on first use and then shared, so later iterations do not pay for putting the text
  // together.
  static const std::string script = MenuScript();
  return script;
}

desk16::rc::CompiledScript Compile() {
  // The reader answers any path with the script, so no disk is touched. It hands over a fresh copy
  // of the text, and that copy is part of the time measured.
  return desk16::rc::ResourceCompiler::Compile(
      "big.rc", {}, [](const std::filesystem::path&) { return std::optional(Script()); });
}

void BM_CompileMenuScript(benchmark::State& state) {
  for (auto _ : state) {
    desk16::rc::CompiledScript compiled = Compile();
    benchmark::DoNotOptimize(compiled.resources.data());
  }
  state.SetItemsProcessed(state.iterations() * kDropDowns * kItemsPerDropDown);
}
BENCHMARK(BM_CompileMenuScript);

void BM_TokenizeOnlyFloor(benchmark::State& state) {
  for (auto _ : state) {
    // A lexer is used up by one pass, so each iteration makes its own.
    desk16::rc::ScriptLexer lexer(Script(), "big.rc");
    size_t count = 0;
    while (lexer.Next().kind != desk16::rc::TokenKind::End) {
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kDropDowns * kItemsPerDropDown);
}
BENCHMARK(BM_TokenizeOnlyFloor);

void BM_CompileAndEmitSource(benchmark::State& state) {
  for (auto _ : state) {
    // Compiles as well as emits; the cost of emitting alone is the difference from
    // BM_CompileMenuScript.
    std::string source = desk16::rc::SourceEmitter::Emit(Compile().resources, "big.rc");
    benchmark::DoNotOptimize(source.data());
  }
  state.SetItemsProcessed(state.iterations() * kDropDowns * kItemsPerDropDown);
}
BENCHMARK(BM_CompileAndEmitSource);

void BM_LoadCompiledMenu(benchmark::State& state) {
  // Compiled once, outside the timing. The bytes are copied out because the compiled script is a
  // temporary that dies with this statement.
  std::vector<BYTE> bytes = Compile().resources.at(0).bytes;
  for (auto _ : state) {
    HMENU menu = LoadMenuIndirect(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(menu);
    // Timed along with the load; without it every iteration would leave another menu behind.
    DestroyMenu(menu);
  }
  state.SetItemsProcessed(state.iterations() * kDropDowns * kItemsPerDropDown);
}
BENCHMARK(BM_LoadCompiledMenu);

}  // namespace

BENCHMARK_MAIN();
