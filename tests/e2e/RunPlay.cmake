# Runs one scripted session: a fresh data folder, the game headless, the play file.
# Lines "# env: NAME=VALUE" in the play file set the game's environment, and
# "# args: ..." adds command-line arguments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${PLAY} env_lines REGEX "^# env: ")
set(env_args "")
foreach(line ${env_lines})
  string(REGEX REPLACE "^# env: " "" assignment "${line}")
  list(APPEND env_args "${assignment}")
endforeach()
file(STRINGS ${PLAY} arg_lines REGEX "^# args: ")
set(game_args "")
foreach(line ${arg_lines})
  string(REGEX REPLACE "^# args: " "" words "${line}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(APPEND game_args ${words})
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ${env_args}
          ${GAME} --headless --data-dir ${WORK}/data --play ${PLAY} ${game_args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripted session ${PLAY} failed (${result})")
endif()
