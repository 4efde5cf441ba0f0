/*
 * Turns the text of a play script into a list of checked commands, then runs them in order on a
 * Playtest. Reading splits each line into words, finds the command in AllCommands and tests its
 * arguments against the command's shape, while an include is replaced by the lines of its file.
 * Each line keeps the place it came from, so a failure during the run can name it.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/system/files.h"
#include "platform/text/strings.h"
#include "playtest/playtest.h"

namespace {
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">="};

// Takes the quoted text off the front of the line. A backslash keeps the character after it; \n is a line break.
std::string ReadQuoted(std::string_view& line) {
  std::string text;
  // Starts at 1 to pass the opening quote. The text "a\"b" in quotes reads as a"b, and a backslash
  // that ends the line counts as itself before the missing quote is reported.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    if (escaped) ++i;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw ScriptError("expected a closing quote, found the end of the line");
}

std::vector<Arguments::Word> ReadWords(std::string_view line) {
  std::vector<Arguments::Word> words;
  while (true) {
    // On a line with only blanks left the search returns npos, and the minimum cuts that down to
    // the length, as removing more than there is would be undefined.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // A # starts a comment only at the start of a word: a#b is one word, and a # within quotes is
    // text.
    if (line.empty() || line.front() == '#') return words;
    if (line.front() == '"') {
      words.push_back({ReadQuoted(line), true});
    } else {
      words.push_back({std::string(line.substr(0, line.find_first_of(kBlanks))), false});
      line.remove_prefix(words.back().text.size());
    }
  }
}

void CheckShape(const Command& command, const Arguments& arguments) {
  if (arguments.words.size() != command.shape.size()) {
    throw ScriptError(fmt::format("expected {} arguments for {}, found {}", command.shape.size(), command.name,
                                  arguments.words.size()));
  }
  // Kind w takes anything. For a shape of "wov", the words score >= 10 pass, while score >= ten
  // fails with "expected an integer or a quoted text, found ten".
  for (std::size_t i = 0; i < command.shape.size(); ++i) {
    const auto& [text, quoted] = arguments.words[i];
    const char kind = command.shape[i];
    const char* expected = nullptr;
    if (kind == 'n' && !ParseFloat(text)) expected = "a number";
    if (kind == 'v' && !quoted && !ParseInt(text)) expected = "an integer or a quoted text";
    if (kind == 'o' && std::ranges::count(kComparisons, text) == 0) expected = "a comparison";
    if (expected) throw ScriptError(fmt::format("expected {}, found {}", expected, text));
  }
}
}  // namespace

float Arguments::Number(int index) const { return ParseFloat(Text(index)).value_or(0); }

PrefValue Arguments::Value(int index) const {
  // Quotes decide the type: 12 is an integer, "12" a text. CheckShape has already refused an
  // unquoted word that is no integer wherever the shape says v.
  return words[index].quoted ? PrefValue(Text(index)) : PrefValue(ParseInt(Text(index)).value_or(0));
}

Script::Script(const std::string& name, std::string_view text) {
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    const std::string place = fmt::format("{}:{}", name, ++number);
    try {
      ReadLine(name, place, line);
    } catch (const ScriptError& error) {
      // An error inside an include passes through here once per file, so it reads like "main:3:
      // sub:7: ...", outermost first.
      throw ScriptError(fmt::format("{}: {}", place, error.what()));
    }
  }
}

Script Script::Load(const std::string& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw ScriptError(file + " cannot be read");
  return {file, *text};
}

void Script::ReadLine(const std::string& name, const std::string& place, std::string_view text) {
  Arguments arguments{ReadWords(text)};
  if (arguments.words.empty()) return;
  const std::string verb = arguments.Text(0);
  // With the command's name gone, index 0 is the first argument, as the shape counts them. The
  // name was copied before, since erasing shifts the words.
  arguments.words.erase(arguments.words.begin());

  if (verb == "include" && arguments.words.size() == 1) {
    // The path is relative to the folder of the including file, not to the working directory.
    const Script included = Load(std::filesystem::path(name).parent_path() / arguments.Text(0));
    lines_.insert(lines_.end(), included.lines_.begin(), included.lines_.end());
    return;
  }
  const auto command = std::ranges::find(AllCommands(), verb, &Command::name);
  if (command == AllCommands().end()) throw ScriptError("expected a command, found " + verb);
  CheckShape(*command, arguments);
  // Keeps a pointer into the table behind AllCommands, which must therefore outlive the script.
  lines_.push_back({place, &*command, std::move(arguments)});
}

void Script::Run(Playtest& game) const {
  for (const Line& line : lines_) {
    try {
      line.command->run(game, line.arguments);
      // Also catches an error logged by a command that ran no frame, so it is blamed on this line
      // and not on a later one.
      game.ThrowIfErrorLogged();
    } catch (const std::runtime_error& error) {
      throw PlayFailure(fmt::format("{}: {}", line.place, error.what()));
    }
  }
}
