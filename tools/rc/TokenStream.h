// The tokens of a script with its #include, #define and #pragma lines carried out: included
// files are read in place, defines go into the symbol table.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "tools/rc/ScriptFileReader.h"
#include "tools/rc/ScriptLexer.h"
#include "tools/rc/SymbolTable.h"
#include "tools/rc/TokenSource.h"

namespace desk16::rc {

class TokenStream : public TokenSource {
 public:
  // An #include "name" is looked for beside the including file, then in each folder of
  // includeFolders in turn.
  TokenStream(const std::filesystem::path& script,
              std::vector<std::filesystem::path> includeFolders, ScriptFileReader reader,
              SymbolTable& symbols);
  ~TokenStream() override;

  const Token& Peek() override;
  Token Next() override;
  // Every file read so far, the script first: what the output depends on.
  const std::vector<std::filesystem::path>& FilesRead() const { return filesRead_; }

 private:
  struct OpenFile;
  // Where an #include led, with the file's bytes; no bytes for a file already read that asked
  // to be read once.
  struct IncludedFile {
    std::filesystem::path path;
    std::optional<std::string> text;
  };

  void Open(const std::filesystem::path& path, const SourceLocation* includedFrom);
  Token Fetch();
  Token RawNext(OpenFile& file);
  std::vector<Token> RestOfLine(OpenFile& file, int line);
  void RunDirective(OpenFile& file, const Token& hash);
  void Include(const OpenFile& file, const std::vector<Token>& line);
  void Define(const std::vector<Token>& line);
  std::optional<IncludedFile> Resolve(const OpenFile& file, const std::string& name);

  std::vector<std::filesystem::path> includeFolders_;
  ScriptFileReader reader_;
  SymbolTable& symbols_;
  std::vector<std::unique_ptr<OpenFile>> open_;
  std::vector<std::filesystem::path> filesRead_;
  std::set<std::filesystem::path> readOnce_;
  std::optional<Token> peeked_;
};

}  // namespace desk16::rc
