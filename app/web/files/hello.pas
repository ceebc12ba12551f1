program Hello;
begin
  WriteLn('Hello from RFL Test');
end.
