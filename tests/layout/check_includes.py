#!/usr/bin/env python3
"""Fails when a source file includes a header of another folder by its bare name, or a
folder-qualified header that does not exist, or when a target's include path is anything
but the project root. Headers of another folder are named by their path from the project
root ("device/limiterdevice.h"), so an include tells its layer, and a target reaches
another folder's code only by linking its library."""
import os
import re
import subprocess
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
files = subprocess.check_output(['git', 'ls-files', '*.cpp', '*.h', '*.in', '*.ui'], cwd=root,
                                text=True).split()
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ui_header = re.compile(r'<header>([^<]+)</header>')
faults = []
for f in files:
    text = open(os.path.join(root, f), encoding='utf-8').read()
    folder = os.path.dirname(f)
    names = ui_header.findall(text) if f.endswith('.ui') else include.findall(text)
    for name in names:
        if name.startswith('ui_') or name.endswith(('.moc', '.cpp')) or name == 'qcustomplot.h':
            continue  # generated next to the including file, or a system header
        if '/' in name:
            if name.startswith('.') or not os.path.isfile(os.path.join(root, name)):
                faults.append(f'{f}: "{name}" is not a path from the project root')
        elif f.endswith('.ui') or not os.path.isfile(os.path.join(root, folder, name)):
            faults.append(f'{f}: "{name}" is not in {folder or "the root"}; name it by its path')
cmake_files = subprocess.check_output(['git', 'ls-files', '*CMakeLists.txt', '*.cmake'], cwd=root,
                                      text=True).split()
include_dirs = re.compile(r'(?:target_)?include_directories\(([^)]*)\)')
for f in cmake_files:
    text = open(os.path.join(root, f), encoding='utf-8').read()
    for args in include_dirs.findall(text):
        paths = [a for a in args.split()[1:] if a not in ('PUBLIC', 'PRIVATE', 'INTERFACE')]
        for path in paths:
            if path != '${PROJECT_SOURCE_DIR}':
                faults.append(f'{f}: include path {path}; link the library that owns it')
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
