# The manifest that the test signer signed verifies with xmlsec1, an XML signature
# implementation of its own, and its tampered copy does not.
#   cmake -DSIGNED=<folder> -DCERTIFICATE=<pem> -DXMLSEC1=<xmlsec1> -P CheckSignature.cmake
foreach(file manifest.xml manifest-tampered.xml)
    execute_process(COMMAND ${XMLSEC1} --verify --trusted-pem ${CERTIFICATE} ${SIGNED}/${file}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(file STREQUAL "manifest.xml" AND NOT status EQUAL 0)
        message(FATAL_ERROR "xmlsec1 does not verify ${SIGNED}/${file}")
    elseif(file STREQUAL "manifest-tampered.xml" AND status EQUAL 0)
        message(FATAL_ERROR "xmlsec1 verifies the tampered ${SIGNED}/${file}")
    endif()
endforeach()
