unit Screen;

interface

procedure Clear;

implementation

procedure Clear;
begin
  Write(#27'[2J');
end;

end.
