#pragma once

namespace cellblock
{

/// A running task as it is saved.
struct TaskData
{
    int Id = 0;
    float CurrentCount = 0;
    bool Finished = false;

    bool operator==(const TaskData&) const = default;
};

} // namespace cellblock
