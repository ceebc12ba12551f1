program Counter;
var
  Index: Integer;
begin
  for Index := 1 to 10 do
    WriteLn(Index);
end.
