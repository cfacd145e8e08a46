Begin
lock table t.contador in exclusive mode;
UPDATE T.CONTADOR SET VALOR = VALOR + 1;
COMMIT;
End;