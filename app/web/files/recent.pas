program Recent;
{ Keeps the five files opened last, newest first. }
const
  Slots = 5;
var
  Names: array[1..Slots] of string;
begin
  Names[1] := 'hello.pas';
  WriteLn(Names[1]);
end.
