#!/usr/bin/env bash
# Field sweep through the windows: every edit and grid cell of a project file set to each bad
# value with `vantora --dump --set` (a dialog's field with its dialog opened and its Ok clicked),
# then every calculation button clicked. Counts crashes, hangs, non-finite texts and chart
# points, and arithmetic or internal errors that name no step. The same sweep in the core alone,
# faster and with the field-naming check, is vantora-varredura (-DVANTORA_VARREDURA=ON).
#
#   scripts/varredura_janelas.sh VANTORA PROJETO.vnt [CAMPO...]
#
# Without CAMPO, every field of the file's fixed lines is swept (vantora-calc lists them).
set -uo pipefail
V=${1:?uso: varredura_janelas.sh VANTORA PROJETO.vnt [CAMPO...]}
P=${2:?uso: varredura_janelas.sh VANTORA PROJETO.vnt [CAMPO...]}
shift 2
export QT_QPA_PLATFORM=offscreen
CLIQUES=(--click BTN_PreDim --click BTN_Dimensionar --click BTN_CalcPerdas --click BTN_Verificar1
         --click BTN_CalcFlecha --click BTN_Transversal --click BTN_FissErros)
VALORES=(-5 0 1e300 abc 99999999999 "")
if [ $# -eq 0 ]; then
    # The edits and cells of the file: the names of the dump that hold a number or nothing.
    mapfile -t CAMPOS < <("$V" --dump "$P" 2>/dev/null | awk -F'\t' '$1 ~ /^(FRM_[A-Za-z]+\.)?EDB_|^SGR_Dimensao\[[12],[1-5]\]$/ {print $1}')
else
    CAMPOS=("$@")
fi
execucoes=0 quedas=0 travamentos=0 naofinitos=0 semnome=0
for c in "${CAMPOS[@]}"; do
    antes=() depois=()
    case "$c" in
        FRM_EdDados.*) antes=(--click MenuItem1); depois=(--click FRM_EdDados.BTN_EDOk) ;;
        FRM_DatasCoef.*) antes=(--click BTN_DataCoef); depois=(--click FRM_DatasCoef.BTN_DTOk) ;;
        FRM_SComposta.*) antes=(--click BTN_DadosSComposta); depois=(--click FRM_SComposta.BTN_Ok) ;;
    esac
    for v in "${VALORES[@]}"; do
        execucoes=$((execucoes + 1))
        saida=$(timeout 60 "$V" --dump "$P" "${antes[@]}" --set "$c=$v" "${depois[@]}" "${CLIQUES[@]}" 2>&1)
        rc=$?
        if [ $rc -eq 124 ]; then travamentos=$((travamentos + 1)); echo "TRAVOU	$c	$v"; continue; fi
        if [ $rc -ne 0 ]; then quedas=$((quedas + 1)); echo "QUEDA($rc)	$c	$v"; continue; fi
        # A word "nan" or "inf" in a text, or in a chart series (a line of numbers only).
        if grep -qP '\t(.*[ ;:(=])?[-+]?(nan|inf|infinity)([ ;:)=].*)?$' <<<"$saida" ||
            grep -qP '\t[-+0-9.eE,;]*(nan|inf)[-+0-9.eE,;naif]*$' <<<"$saida"; then
            naofinitos=$((naofinitos + 1)); echo "NAO FINITO	$c	$v"
        fi
        if grep -qP '^ERROR\t(Erro de cálculo:|Erro interno)' <<<"$saida"; then
            semnome=$((semnome + 1)); echo "SEM NOME	$c	$v	$(grep -m1 -P '^ERROR\t' <<<"$saida")"
        fi
    done
done
echo "execuções: $execucoes"
echo "quedas: $quedas"
echo "travamentos: $travamentos"
echo "não finitos: $naofinitos"
echo "erros sem nome: $semnome"
[ $((quedas + travamentos + naofinitos + semnome)) -eq 0 ]
