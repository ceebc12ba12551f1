// For tests only: marks on a file descriptor where profile writes start and reach the disk.
#pragma once

namespace desk16 {

// DESK16_PROFILE_MARKS=FD in the environment, read once when the platform starts, makes every
// profile write call send 'w' to descriptor FD as it starts, and every write to the disk (a
// single write, or the end of a group) send 'e' once it has ended, whatever its outcome. Tests
// that kill a program during its save find the save's instants by them; programs must not rely
// on it. Without the variable nothing is sent.
class ProfileWriteMarks {
 public:
  ProfileWriteMarks();

  void WriteStarts() const { Send('w'); }
  void DiskWriteEnded() const { Send('e'); }

 private:
  void Send(char mark) const;

  int descriptor_ = -1;
};

}  // namespace desk16
