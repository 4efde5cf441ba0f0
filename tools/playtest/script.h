// A play script (docs/playtest.md): read whole first, so that a slip of the pen is found before anything runs.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

class Playtest;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words after a command's name.
struct Arguments {
  struct Word {
    std::string text;
    bool quoted;
  };

  const std::string& Text(int index) const { return words[index].text; }
  float Number(int index) const;
  Vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }
  PrefValue Value(int index) const;

  std::vector<Word> words;
};

struct Command {
  std::string_view name;
  // A letter for each argument: w a word or quoted text, n a number, v a value, o a comparison.
  std::string_view shape;
  void (*run)(Playtest& game, const Arguments& arguments);
};

std::span<const Command> AllCommands();

class Script {
 public:
  // Throws ScriptError. `name` is used in messages, and to find the files that it includes.
  Script(const std::string& name, std::string_view text);
  static Script Load(const std::string& file);

  // Throws PlayFailure, whose message starts with the name and line.
  void Run(Playtest& game) const;

 private:
  struct Line {
    std::string place;
    const Command* command;
    Arguments arguments;
  };

  void ReadLine(const std::string& name, const std::string& place, std::string_view text);

  std::vector<Line> lines_;
};
