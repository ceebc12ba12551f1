unit Strings;

interface

function Upper(const Text: string): string;

implementation

function Upper(const Text: string): string;
var
  Index: Integer;
begin
  Upper := Text;
  for Index := 1 to Length(Text) do
    Upper[Index] := UpCase(Text[Index]);
end;

end.
