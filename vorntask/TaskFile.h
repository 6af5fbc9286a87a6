// The task file: UTF-8 JSON with the task's settings, then its raws, parts
// and jobs, each job with its cuts and spaces. docs/task-file.md describes it.
#pragma once

#include "contract/TaskStore.h"
#include "vorntask/StoreMessageError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace kw::store {

using Json = nlohmann::ordered_json;

inline constexpr const char* kTaskFormat = "kerfwise-task";
inline constexpr int kTaskFormatVersion = 1;

// Every stored property of the task; derived values are left out.
Json taskToJson(const ITask& task);

// Whether a and b hold the same task: every stored property equal, except
// where the window shows each job (its centre and zoom), which follows the
// window and is no change of the task.
bool sameTask(const ITask& a, const ITask& b);

// Replaces task with the task in text. On any problem throws StoreMessageError
// "Cannot read task file '<name>': <where>: <what>" and leaves task as it was.
void readTaskText(const std::string& text, const std::string& name, ITask& task);

// The text of the task file; throws StoreError when the task holds something
// a task file cannot (a job pointing at a missing raw, ...), so that every
// file written can be read back.
std::string writeTaskText(const ITask& task, const std::string& name);

// Saves the task file at path atomically (ITask::SaveToFile). A text longer
// than readLimit, which the task file reader refuses, is not written: the
// StoreError names both sizes and the old file stays as it was.
void saveTaskFile(const ITask& task, const std::string& path, std::uintmax_t readLimit);

}  // namespace kw::store
