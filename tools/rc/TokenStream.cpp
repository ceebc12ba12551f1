/*
 * Keeps a stack of open files and hands out tokens from the top one, so that a parser sees one
 * flat sequence. Peek fills a single slot through Fetch and Next empties it; Fetch carries out
 * directives until an ordinary token turns up. A directive is gathered as the rest of its line,
 * and the token read to find that line's end waits in the file's held slot. An included file's
 * tokens therefore come before the held one.
 */
#include "tools/rc/TokenStream.h"

#include "platform/kernel/Diagnostic.h"
#include "tools/rc/ExpressionParser.h"
#include "tools/rc/TokenList.h"

namespace desk16::rc {
namespace {

// Deep enough for any real header chain; a file that includes itself stops here.
constexpr size_t kDeepestInclude = 32;
// Bounds a defined value on both sides, from -4294967295 to 4294967295, so any unsigned 32-bit
// value fits.
constexpr int64_t kLargestDefine = 0xFFFFFFFF;

}  // namespace

struct TokenStream::OpenFile {
  OpenFile(std::string bytes, std::filesystem::path name)
      : text(std::move(bytes)), path(std::move(name)), lexer(text, path.string()) {}

  // text and path must stay above lexer: members are initialised in this order, and the lexer is
  // built from these two.
  std::string text;
  std::filesystem::path path;
  ScriptLexer lexer;
  // A token read past the end of a directive's line, handed out next.
  std::optional<Token> held;
  // The line of the last token handed out, so that a '#' after it on that line is caught.
  int lastLine = 0;
};

TokenStream::TokenStream(const std::filesystem::path& script,
                         std::vector<std::filesystem::path> includeFolders, ScriptFileReader reader,
                         SymbolTable& symbols)
    : includeFolders_(std::move(includeFolders)), reader_(std::move(reader)), symbols_(symbols) {
  std::optional<std::string> text = reader_(script);
  if (!text) {
    throw ScriptError(SourceLocation{script.string(), 1, 1}, "cannot read the script");
  }
  // Normal, as included files are, so that #pragma once knows the script by either name.
  filesRead_.push_back(script.lexically_normal());
  open_.push_back(std::make_unique<OpenFile>(std::move(*text), filesRead_.back()));
}

// Defined here because destroying open_ needs the full OpenFile, which the header only declares.
TokenStream::~TokenStream() = default;

// Peeking can open files, add defines or throw, since Fetch runs the directives in its way. The
// reference holds only until Next empties the slot.
const Token& TokenStream::Peek() {
  if (!peeked_) {
    peeked_ = Fetch();
  }
  return *peeked_;
}

Token TokenStream::Next() {
  Peek();
  Token token = std::move(*peeked_);
  peeked_.reset();
  return token;
}

Token TokenStream::Fetch() {
  while (true) {
    OpenFile& file = *open_.back();
    Token token = RawNext(file);
    // An included file's end is dropped and reading resumes in the file below. The script's own
    // end is returned instead, so open_ is never empty here. After the pop, file dangles, hence
    // the fresh start of the loop.
    if (token.kind == TokenKind::End && open_.size() > 1) {
      open_.pop_back();
      continue;
    }
    if (token.kind == TokenKind::Hash) {
      if (token.location.line == file.lastLine) {
        throw ScriptError(token.location, "a '#' directive must start its own line");
      }
      // This may push a file, so the next round takes open_.back() again.
      RunDirective(file, token);
      continue;
    }
    file.lastLine = token.location.line;
    return token;
  }
}

Token TokenStream::RawNext(OpenFile& file) {
  if (file.held) {
    Token token = std::move(*file.held);
    file.held.reset();
    return token;
  }
  return file.lexer.Next();
}

// A line's end shows only when a token from another line, or the end of the file, has been read.
// That token goes into held, which RawNext has emptied by then.
std::vector<Token> TokenStream::RestOfLine(OpenFile& file, int line) {
  std::vector<Token> tokens;
  while (true) {
    Token token = RawNext(file);
    if (token.kind == TokenKind::End || token.location.line != line) {
      file.held = std::move(token);
      return tokens;
    }
    tokens.push_back(std::move(token));
  }
}

void TokenStream::RunDirective(OpenFile& file, const Token& hash) {
  std::vector<Token> line = RestOfLine(file, hash.location.line);
  file.lastLine = hash.location.line;
  if (line.empty() || line[0].kind != TokenKind::Identifier) {
    throw ScriptError(hash.location, "expected include, define or pragma after '#'");
  }
  const std::string& name = line[0].text;
  if (name == "include") {
    Include(file, line);
  } else if (name == "define") {
    Define(line);
  } else if (name == "pragma") {
    // Other pragmas mean nothing to resources, as to a compiler that does not know them.
    if (line.size() > 1 && line[1].text == "once") {
      // Affects later includes only; the rest of this file is still read. The path matches in
      // Resolve because both sides are in normal form.
      readOnce_.insert(file.path);
    }
  } else {
    throw ScriptError(line[0].location, "unknown directive " +
                                            Diagnostic::QuotedExcerpt("#" + name) +
                                            " (only #include, #define and #pragma)");
  }
}

void TokenStream::Include(const OpenFile& file, const std::vector<Token>& line) {
  if (line.size() != 2 || line[1].kind != TokenKind::String) {
    // A bare #include is reported at the word itself, anything else at the token after it.
    throw ScriptError(line[line.size() < 2 ? 0 : 1].location,
                      "#include takes one quoted file name");
  }
  std::optional<IncludedFile> found = Resolve(file, line[1].text);
  if (!found) {
    throw ScriptError(line[1].location,
                      "cannot find the included file " + Diagnostic::QuotedExcerpt(line[1].text));
  }
  // No text means nothing to open, whereas an empty file has a text of length zero and is opened.
  if (!found->text) {
    return;
  }
  // The script counts too, so 31 files can be open above it.
  if (open_.size() == kDeepestInclude) {
    throw ScriptError(line[0].location,
                      "#include nests deeper than " + std::to_string(kDeepestInclude) + " files");
  }
  // A file is listed each time it is opened, so one included twice appears twice.
  filesRead_.push_back(found->path);
  open_.push_back(std::make_unique<OpenFile>(std::move(*found->text), found->path));
}

std::optional<TokenStream::IncludedFile> TokenStream::Resolve(const OpenFile& file,
                                                              const std::string& name) {
  std::vector<std::filesystem::path> candidates = {file.path.parent_path() / name};
  for (const std::filesystem::path& folder : includeFolders_) {
    candidates.push_back(folder / name);
  }
  for (const std::filesystem::path& candidate : candidates) {
    std::filesystem::path normal = candidate.lexically_normal();
    // Tested for each candidate in turn, so a read-once file beside the includer ends the search
    // rather than letting a namesake in a later folder be found.
    if (readOnce_.count(normal) != 0) {
      return IncludedFile{normal, std::nullopt};
    }
    if (std::optional<std::string> text = reader_(normal)) {
      return IncludedFile{normal, std::move(text)};
    }
  }
  return std::nullopt;
}

void TokenStream::Define(const std::vector<Token>& line) {
  if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
    throw ScriptError(line[line.size() < 2 ? 0 : 1].location, "#define needs a name");
  }
  if (line.size() == 2) {
    throw ScriptError(line[1].location, "#define " + line[1].text + " needs a value");
  }
  // The end token carries the last token's location, so a value that breaks off is reported on
  // this line, and its text is what Describe prints.
  TokenList value({line.begin() + 2, line.end()},
                  Token{TokenKind::End, "the end of the line", 0, line.back().location});
  int64_t number =
      ExpressionParser(value, symbols_).Number(-kLargestDefine, kLargestDefine, "value");
  // The parser may stop before the line does; with "1 2" the 2 is left over and is refused here.
  if (value.Peek().kind != TokenKind::End) {
    throw ScriptError(value.Peek().location, "unexpected " + value.Peek().Describe() +
                                                 " after the value of " + line[1].text);
  }
  symbols_.Define(line[1].text, number, line[1].location);
}

}  // namespace desk16::rc
