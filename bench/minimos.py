#!/usr/bin/env python3
"""Interleaved runs of whole processes, CPU time (perf's task-clock) minimum and median.

    bench/minimos.py 30 "sem:build/bench/partida_bench" "com:build/bench/partida_bench examples/viga_i_composta.vnt"

Each argument after the count is LABEL:[VAR=VALUE ...] COMMAND [ARGS...]. The runs alternate, so a
busy moment of a shared host falls on every command alike; the minimum is the figure to compare.
"""
import os
import statistics
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    vezes = int(sys.argv[1])
    casos = []
    for arg in sys.argv[2:]:
        rotulo, comando = arg.split(":", 1)
        partes = comando.split()
        env = dict(os.environ)
        while partes and "=" in partes[0] and not partes[0].startswith("/"):
            nome, valor = partes.pop(0).split("=", 1)
            env[nome] = valor
        casos.append((rotulo, partes, env, []))
    for _ in range(vezes):
        for _, partes, env, tempos in casos:
            r = subprocess.run(["perf", "stat", "-x,", "-e", "task-clock"] + partes, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            for linha in r.stderr.splitlines():
                if "task-clock" in linha:
                    tempos.append(float(linha.split(",")[0]))
    for rotulo, _, _, tempos in casos:
        print(f"{rotulo:14s} min {min(tempos):7.1f} ms  median {statistics.median(tempos):7.1f} ms  n={len(tempos)}")


if __name__ == "__main__":
    main()
